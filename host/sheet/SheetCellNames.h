#pragma once

#include <QString>

namespace oxsheet
{

// The letters of a column as spreadsheets show them: 0 is "A", 26 is "AA".
QString ColumnName(int zeroBasedColumn);
// A cell as spreadsheets name it: column 2, row 3 (both 1-based) is "B3".
QString CellName(int col, int row);

} // namespace oxsheet
