#pragma once

namespace ox
{

// Value type of a detail-list column or parameter. Kept an int so that stored codes and the
// codes callers pass compare directly.
using OxDetailListValueStorageType = int;

// The codes. Integer and Double are the numeric, summable ones.
struct OxDetailListValueStorageTypes
{
    static constexpr OxDetailListValueStorageType None = 0;
    static constexpr OxDetailListValueStorageType Boolean = 1;
    static constexpr OxDetailListValueStorageType Integer = 2;
    static constexpr OxDetailListValueStorageType Double = 3;
    static constexpr OxDetailListValueStorageType Text = 4;

    static constexpr bool IsNumeric(OxDetailListValueStorageType type)
    {
        return type == Integer || type == Double;
    }
};

} // namespace ox
