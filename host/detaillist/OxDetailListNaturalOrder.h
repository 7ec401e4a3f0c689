#pragma once

#include <string>

namespace ox
{

// Orders texts as people read them: runs of digits compare by their number, so "2F" comes
// before "10F"; everything else compares code unit by code unit.
class OxDetailListNaturalOrder
{
public:
    // Negative, zero or positive as a sorts before, with or after b.
    static int Compare(const std::wstring& a, const std::wstring& b);
    static bool Less(const std::wstring& a, const std::wstring& b) { return Compare(a, b) < 0; }
};

} // namespace ox
