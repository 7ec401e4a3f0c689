/*
 * A plain 128-bit value, all zero by default, with comparisons that also work at compile time.
 */
#pragma once

#include <cstdint>

namespace tolv
{

// A 128-bit identifier in the usual 8-4-4-4-12 layout.
struct GUID
{
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    constexpr bool operator==(const GUID& other) const
    {
        if (Data1 != other.Data1 || Data2 != other.Data2 || Data3 != other.Data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (Data4[i] != other.Data4[i])
                return false;
        return true;
    }
    constexpr bool operator!=(const GUID& other) const { return !(*this == other); }
    // Fields are compared as numbers in the order they are declared, and the first difference
    // decides: a Data1 of 1 sorts before a Data1 of 2 whatever the rest holds. Equal values give
    // false, as ordered containers such as std::map require.
    constexpr bool operator<(const GUID& other) const
    {
        if (Data1 != other.Data1)
            return Data1 < other.Data1;
        if (Data2 != other.Data2)
            return Data2 < other.Data2;
        if (Data3 != other.Data3)
            return Data3 < other.Data3;
        for (int i = 0; i < 8; ++i)
            if (Data4[i] != other.Data4[i])
                return Data4[i] < other.Data4[i];
        return false;
    }
};

} // namespace tolv
