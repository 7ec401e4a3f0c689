/*
 * Checks the sheet, cell and range numbers of a request before its handler touches the workbook. A
 * failed check logs its own warning and comes back as null or false, so the handler only has to
 * stop. Parameters put the column before the row, as the requests do, while the grid and CellRange
 * take the row first; the swap happens here.
 */
#include "SheetRequestSupport.h"

namespace oxsheet
{

Worksheet* SheetOf(Workbook& workbook, int sheet)
{
    if (!workbook.HasSheet(sheet))
    {
        OXSHEET_WARN(
            QStringLiteral("sheet %1 does not exist (%2 sheets)").arg(sheet).arg(workbook.SheetCount()));
        return nullptr;
    }
    return &workbook.Sheet(sheet);
}

bool IsCellOf(const Workbook& workbook, int col, int row, int sheet)
{
    if (!workbook.HasSheet(sheet))
    {
        OXSHEET_WARN(
            QStringLiteral("sheet %1 does not exist (%2 sheets)").arg(sheet).arg(workbook.SheetCount()));
        return false;
    }
    const Worksheet& target = workbook.Sheet(sheet);
    if (!target.Contains(row, col))
    {
        OXSHEET_WARN(
            QStringLiteral("cell (column %1, row %2) lies outside sheet %3 of %4 rows and %5 columns")
                .arg(col)
                .arg(row)
                .arg(sheet)
                .arg(target.RowCount())
                .arg(target.ColCount()));
        return false;
    }
    return true;
}

SheetCell* CellOf(Workbook& workbook, int col, int row, int sheet)
{
    if (!IsCellOf(workbook, col, row, sheet))
        return nullptr;
    return &workbook.Sheet(sheet).Cells().At(row, col);
}

const SheetCell& ReadCell(const Workbook& workbook, int col, int row, int sheet)
{
    // One lasting blank keeps the returned reference valid for a cell that is not stored. The
    // sheet index is not checked here, so callers must have done so, for instance with IsCellOf.
    static const SheetCell blank;
    const SheetCell* cell = workbook.Sheet(sheet).Cells().Find(row, col);
    return cell ? *cell : blank;
}

bool RangeOf(const Worksheet& sheet, int firstCol, int firstRow, int lastCol, int lastRow, CellRange& range)
{
    // Filled in before the checks, so after a false result it holds the refused corners and must
    // not be used.
    range = CellRange{firstRow, firstCol, lastRow, lastCol};
    if (range.IsInverted())
    {
        OXSHEET_WARN(QStringLiteral("range (%1, %2)-(%3, %4) has its corners inverted")
                         .arg(firstCol)
                         .arg(firstRow)
                         .arg(lastCol)
                         .arg(lastRow));
        return false;
    }
    // With the corners in order, testing these two covers all cells between them.
    if (!sheet.Contains(firstRow, firstCol) || !sheet.Contains(lastRow, lastCol))
    {
        OXSHEET_WARN(
            QStringLiteral("range (%1, %2)-(%3, %4) lies outside the sheet of %5 rows and %6 columns")
                .arg(firstCol)
                .arg(firstRow)
                .arg(lastCol)
                .arg(lastRow)
                .arg(sheet.RowCount())
                .arg(sheet.ColCount()));
        return false;
    }
    return true;
}

} // namespace oxsheet
