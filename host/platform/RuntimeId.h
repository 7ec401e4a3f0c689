#pragma once

#include "Int64.h"

#include <cstddef>
#include <functional>

namespace tolv
{

// Run-time identity of an open document: unique in the process, stable while the document
// is open, never reused. The default value names no document.
class RuntimeId
{
public:
    constexpr RuntimeId() = default;
    constexpr explicit RuntimeId(Int64 value) : m_value(value) {}

    constexpr Int64 GetValue() const { return m_value; }
    constexpr bool IsValid() const { return m_value > 0; }

    constexpr bool operator==(const RuntimeId& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const RuntimeId& other) const { return m_value != other.m_value; }
    constexpr bool operator<(const RuntimeId& other) const { return m_value < other.m_value; }

private:
    Int64 m_value = 0;
};

} // namespace tolv

namespace std
{
template <> struct hash<tolv::RuntimeId>
{
    std::size_t operator()(const tolv::RuntimeId& id) const noexcept
    {
        return std::hash<tolv::Int64>()(id.GetValue());
    }
};
} // namespace std
