#pragma once

#include "Int64.h"
#include "PlatformExport.h"

#include <cstddef>
#include <functional>

namespace tolv
{

// 64-bit identifier of an element of a document. Ids are never negative; InvalidID (-1)
// stands for an element that does not exist yet.
class TOLV_PLATFORM_EXPORT ElementId
{
public:
    constexpr ElementId() = default;
    constexpr explicit ElementId(Int64 value) : m_value(value) {}

    static const ElementId InvalidID;
    // The largest id a model file holds exactly (2^53: its numbers are doubles).
    static constexpr Int64 LargestId = Int64(1) << 53;

    constexpr Int64 AsInt64() const { return m_value; }
    constexpr bool IsValid() const { return m_value >= 0; }

    constexpr bool operator==(const ElementId& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const ElementId& other) const { return m_value != other.m_value; }
    constexpr bool operator<(const ElementId& other) const { return m_value < other.m_value; }
    constexpr bool operator>(const ElementId& other) const { return m_value > other.m_value; }
    constexpr bool operator<=(const ElementId& other) const { return m_value <= other.m_value; }
    constexpr bool operator>=(const ElementId& other) const { return m_value >= other.m_value; }

private:
    Int64 m_value = -1;
};

struct ElementIdHash
{
    std::size_t operator()(const ElementId& id) const noexcept { return std::hash<Int64>()(id.AsInt64()); }
};

} // namespace tolv

namespace std
{
template <> struct hash<tolv::ElementId> : tolv::ElementIdHash
{
};
} // namespace std
