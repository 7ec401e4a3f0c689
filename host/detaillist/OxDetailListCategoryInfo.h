#pragma once

#include "UniIdentity.h"

namespace ox
{

// A category of the catalogue, with the top category it belongs to. A category given alone
// is its own top category.
class OxDetailListCategoryInfo
{
public:
    explicit OxDetailListCategoryInfo(const tolv::UniIdentity& categoryUid)
        : m_topCategoryUid(categoryUid), m_categoryUid(categoryUid)
    {
    }
    OxDetailListCategoryInfo(const tolv::UniIdentity& topCategoryUid, const tolv::UniIdentity& categoryUid)
        : m_topCategoryUid(topCategoryUid), m_categoryUid(categoryUid)
    {
    }

    const tolv::UniIdentity& GetTopCategoryUid() const { return m_topCategoryUid; }
    const tolv::UniIdentity& GetCategoryUid() const { return m_categoryUid; }

    bool operator==(const OxDetailListCategoryInfo& other) const
    {
        return m_topCategoryUid == other.m_topCategoryUid && m_categoryUid == other.m_categoryUid;
    }
    bool operator!=(const OxDetailListCategoryInfo& other) const { return !(*this == other); }

private:
    tolv::UniIdentity m_topCategoryUid;
    tolv::UniIdentity m_categoryUid;
};

} // namespace ox
