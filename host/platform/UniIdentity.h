#pragma once

#include "Guid.h"
#include "PlatformExport.h"

#include <cstddef>
#include <string>

namespace tolv
{

// Identity of a category or a parameter definition: a GUID with a text form.
class TOLV_PLATFORM_EXPORT UniIdentity
{
public:
    constexpr UniIdentity() = default;
    constexpr explicit UniIdentity(const GUID& guid) : m_guid(guid) {}

    static const UniIdentity InvalidUid;

    // The all-zero GUID is the invalid identity.
    constexpr bool IsValid() const { return m_guid != GUID(); }
    constexpr const GUID& GetGuid() const { return m_guid; }
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    std::wstring GetGuidString() const;

    constexpr bool operator==(const UniIdentity& other) const { return m_guid == other.m_guid; }
    constexpr bool operator!=(const UniIdentity& other) const { return !(*this == other); }
    constexpr bool operator<(const UniIdentity& other) const { return m_guid < other.m_guid; }

private:
    GUID m_guid;
};

struct UniIdentityHash
{
    std::size_t operator()(const UniIdentity& uid) const noexcept;
};

} // namespace tolv
