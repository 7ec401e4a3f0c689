#pragma once

#include "OxDetailListDisplayCellInfo.h"

#include <cstddef>

namespace ox
{

// One column of a table as its body cell defines it, and what its cells show.
struct OxDetailListColumn
{
    enum class Role
    {
        Literal,      // the body cell's text
        SerialNumber, // the row's number among the data rows
        Count,        // the number of elements in the row
        Sum,          // the sum of a source over the elements of the row
        Value         // a source's value, shared by the elements of the row
    };
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    OxDetailListDisplayCellInfo cell;
    Role role = Role::Literal;
    std::size_t slot = None; // Value: the value slot; Sum: the sum slot
};

} // namespace ox
