#pragma once

#include "UniIdentity.h"

#include <cstring>

namespace ox
{

// Equal uids, their 16 bytes compared at once (the GUID's own operator compares byte by byte):
// asked once per element and category.
inline bool OxDetailListSameUid(const tolv::UniIdentity& a, const tolv::UniIdentity& b)
{
    static_assert(sizeof(tolv::GUID) == 16, "a GUID has no padding");
    return std::memcmp(&a.GetGuid(), &b.GetGuid(), sizeof(tolv::GUID)) == 0;
}

} // namespace ox
