#pragma once

#include "SheetCallArgs.h"
#include "SheetControl.h"
#include "SheetWarning.h"

#include <QVariant>

namespace oxsheet
{

// Answers of the requests that change something: 0 done, -1 refused (with a warning).
inline QVariant Done()
{
    return QVariant(0);
}

inline QVariant Refused()
{
    return QVariant(-1);
}

// The sheet of a request; null, with a warning, for an index out of range.
Worksheet* SheetOf(Workbook& workbook, int sheet);
// The cell of a request (column, row, sheet), made when it did not exist; null, with a
// warning, outside the sheet.
SheetCell* CellOf(Workbook& workbook, int col, int row, int sheet);
// Whether a cell of a request lies within its sheet (warns when not).
bool IsCellOf(const Workbook& workbook, int col, int row, int sheet);
// The cell to read: a blank one where nothing was written.
const SheetCell& ReadCell(const Workbook& workbook, int col, int row, int sheet);
// A range from the corners of a request (first column, first row, last column, last row)
// on a sheet; false, with a warning, when inverted or outside.
bool RangeOf(const Worksheet& sheet, int firstCol, int firstRow, int lastCol, int lastRow, CellRange& range);

} // namespace oxsheet
