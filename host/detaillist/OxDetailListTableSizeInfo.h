#pragma once

#include <vector>

namespace ox
{

// Sizes of a generated table, in the table's units.
struct OxDetailListTableSizeInfo
{
    // Height of every row that rowHeights does not list.
    double defaultRowHeight = 0.0;
    // Heights of rows 1, 2, ...; empty when every row has the default height.
    std::vector<double> rowHeights;
    // Entry k-1 is the width of column k.
    std::vector<double> columnWidths;
};

} // namespace ox
