/*
 * Holds one category's id, name and parent id as plain values that have no setters.
 * CategoryLibrary creates these with the category's own id as parent when it is a top category.
 */
#pragma once

#include "ICategory.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT Category final : public ICategory
{
public:
    Category(const UniIdentity& uid, std::wstring name, const UniIdentity& parentUid)
        : m_uid(uid), m_name(std::move(name)), m_parentUid(parentUid)
    {
    }

    UniIdentity GetUid() const override { return m_uid; }
    std::wstring GetName() const override { return m_name; }
    UniIdentity GetParentUid() const override { return m_parentUid; }

private:
    UniIdentity m_uid;
    std::wstring m_name;
    UniIdentity m_parentUid;
};

} // namespace tolv
