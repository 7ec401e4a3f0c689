/*
 * Turns a GUID identity into text and into a hash that agrees with equality.
 */
#include "UniIdentity.h"

#include "GuidUtils.h"

#include <functional>

namespace tolv
{

const UniIdentity UniIdentity::InvalidUid;

std::wstring UniIdentity::GetGuidString() const
{
    return GuidUtils::ToString(m_guid);
}

std::size_t UniIdentityHash::operator()(const UniIdentity& uid) const noexcept
{
    const GUID& g = uid.GetGuid();
    std::size_t h = std::hash<std::uint32_t>()(g.Data1);
    // Data2 sits above the 16 bits of Data3, so the two never overlap.
    h = h * 31 + (std::size_t(g.Data2) << 16 | g.Data3);
    for (int i = 0; i < 8; ++i)
        h = h * 131 + g.Data4[i];
    return h;
}

} // namespace tolv
