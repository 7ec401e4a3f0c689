#pragma once

#include <cstdint>

namespace ox
{

// One value of a table column: nothing, a number, a text (an id of OxDetailListTextPool), or
// the mark of merged elements whose values differ.
struct OxDetailListValue
{
    enum Kind : std::uint8_t
    {
        Empty,
        Number,
        Text,
        Varies
    };

    double number = 0.0;
    std::uint32_t text = 0;
    Kind kind = Empty;

    static OxDetailListValue OfNumber(double value) { return {value, 0, Number}; }
    static OxDetailListValue OfText(std::uint32_t id) { return {0.0, id, Text}; }

    bool operator==(const OxDetailListValue& other) const
    {
        return kind == other.kind && (kind != Number || number == other.number) &&
               (kind != Text || text == other.text);
    }
    bool operator!=(const OxDetailListValue& other) const { return !(*this == other); }
};

} // namespace ox
