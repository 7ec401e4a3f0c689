// Requests on the selection, the clipboard and the undo history.
#include "SheetRequestSupport.h"
#include "SheetRequestTable.h"

#include <algorithm>

namespace oxsheet
{

namespace
{

// Returned when there is no selection, no further selected cell, or nothing to undo or redo. It is
// an ordinary answer and, unlike the refusals, comes without a warning from the handler.
constexpr int NotFound = 1;

// SelectRange (first column, first row, last column, last row) on the current sheet, the
// corners in any order; all four 0 clear the selection.
QVariant SelectRange(SheetControl& control, const SheetCallArgs& args)
{
    Worksheet& sheet = control.GetWorkbook().Current();
    const int col1 = args.Int(0), row1 = args.Int(1), col2 = args.Int(2), row2 = args.Int(3);
    // Four zeros are taken out before the range check, so they never reach RangeOf as a cell
    // position. A call with only some zeros is checked like any other range.
    if (col1 == 0 && row1 == 0 && col2 == 0 && row2 == 0)
    {
        sheet.Selection().Clear();
        return Done();
    }
    CellRange range;
    // RangeOf refuses inverted corners, so the corners are sorted for the check: columns 5 and 2
    // are tested as 2 to 5. The range it fills in is not used afterwards.
    if (!RangeOf(sheet, std::min(col1, col2), std::min(row1, row2), std::max(col1, col2),
                 std::max(row1, row2), range))
        return Refused();
    // The corners go on in the caller's order, not sorted, and with row before column. Arguments
    // (5, 7, 2, 3) are checked as columns 2 to 5 and rows 3 to 7, yet Select receives row 7,
    // column 5, row 3, column 2, so it can still tell which corner came first.
    sheet.Selection().Select(CellRange{row1, col1, row2, col2});
    return Done();
}

QVariant GetSelectRange(SheetControl& control, const SheetCallArgs& args)
{
    const SheetSelection& selection = control.GetWorkbook().Current().Selection();
    // Without a selection the four references receive the members of a default CellRange. They are
    // written in both cases, so the caller has to tell the cases apart by the return value.
    const CellRange range = selection.IsEmpty() ? CellRange() : selection.Range();
    args.SetReference(0, range.firstCol);
    args.SetReference(1, range.firstRow);
    args.SetReference(2, range.lastCol);
    args.SetReference(3, range.lastRow);
    return selection.IsEmpty() ? NotFound : 0;
}

// The first/next selected cell (column&, row&): 0 with the cell, 1 when there is none.
template <typename Step> QVariant WalkSelection(SheetControl& control, const SheetCallArgs& args, Step step)
{
    // Both start at 0 on every call, so Next is not told the previous cell. The walk can go on
    // only from what the selection itself keeps, which is why step takes it by non-const
    // reference.
    int row = 0;
    int col = 0;
    if (!step(control.GetWorkbook().Current().Selection(), row, col))
        return NotFound;
    // Reached only when there is a cell; at the end of the walk the references are not written.
    args.SetReference(0, col);
    args.SetReference(1, row);
    return 0;
}

// The range of a clipboard request: four -1 stand for the selection of the current sheet.
bool ClipRange(SheetControl& control, const SheetCallArgs& args, CellRange& range)
{
    const Worksheet& sheet = control.GetWorkbook().Current();
    // All four must be -1 to mean the selection. A mix such as (-1, -1, 3, 4) is passed to RangeOf
    // as plain coordinates.
    if (args.Int(0) == -1 && args.Int(1) == -1 && args.Int(2) == -1 && args.Int(3) == -1)
    {
        if (sheet.Selection().IsEmpty())
        {
            OXSHEET_WARN(QStringLiteral("nothing is selected"));
            return false;
        }
        range = sheet.Selection().Range();
        return true;
    }
    return RangeOf(sheet, args.Int(0), args.Int(1), args.Int(2), args.Int(3), range);
}

// Paste (column, row, sheet, -, -): -1 for the column and row stand for the first
// selected cell, -1 for the sheet for the current one.
QVariant Paste(SheetControl& control, const SheetCallArgs& args)
{
    Workbook& workbook = control.GetWorkbook();
    // The -1 is resolved to a real index first, because the sheet lookup, the cell check and the
    // editor all take this index.
    const int sheetIndex = args.Int(2) == -1 ? workbook.CurrentIndex() : args.Int(2);
    Worksheet* sheet = SheetOf(workbook, sheetIndex);
    if (!sheet)
        return Refused();
    int col = args.Int(0);
    int row = args.Int(1);
    // The selection asked is that of the target sheet, which need not be the current one. If it is
    // empty, -1 stays in both variables and the cell check below decides on it.
    if (col == -1 && row == -1 && !sheet->Selection().IsEmpty())
    {
        col = sheet->Selection().Range().firstCol;
        row = sheet->Selection().Range().firstRow;
    }
    if (!IsCellOf(workbook, col, row, sheetIndex))
        return Refused();
    // The editor's Paste returns false only when its own clipboard of cells is empty, which is
    // what the warning means. Text that another program put on the system clipboard does not
    // count.
    if (!control.Editor().Paste(sheetIndex, row, col))
    {
        OXSHEET_WARN(QStringLiteral("the clipboard is empty"));
        return Refused();
    }
    return Done();
}

} // namespace

// Pairs each signature with a flag and a handler that reads its arguments by position, so the
// order of the types and the indexes in the handler must change together. The flag is true for the
// requests that alter the selection or the cells (SelectRange, Undo, Redo, CutRange, Paste) and
// false for the others, the controls of the undo history among them.
void AddEditRequests(SheetRequestTable& table)
{
    table.Add("SelectRange(int&,int&,int&,int&)", true, SelectRange);
    table.Add("GetSelectRange(int&,int&,int&,int&)", false, GetSelectRange);
    table.Add("GetFirstSelectedCell(int&,int&)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return WalkSelection(control, args,
                                       [](SheetSelection& selection, int& row, int& col)
                                       { return selection.First(row, col); });
              });
    table.Add("GetNextSelectedCell(int&,int&)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return WalkSelection(control, args,
                                       [](SheetSelection& selection, int& row, int& col)
                                       { return selection.Next(row, col); });
              });
    table.Add("GetCurrentCol()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.GetWorkbook().Current().Selection().CurrentCol()); });
    table.Add("GetCurrentRow()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.GetWorkbook().Current().Selection().CurrentRow()); });
    table.Add("Undo()", true,
              [](SheetControl& control, const SheetCallArgs&)
              { return control.GetWorkbook().Undo() ? Done() : QVariant(NotFound); });
    table.Add("Redo()", true,
              [](SheetControl& control, const SheetCallArgs&)
              { return control.GetWorkbook().Redo() ? Done() : QVariant(NotFound); });
    table.Add("GetUndoState()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.GetWorkbook().History().CanUndo() ? 1 : 0); });
    table.Add("GetRedoState()", false,
              [](SheetControl& control, const SheetCallArgs&)
              { return QVariant(control.GetWorkbook().History().CanRedo() ? 1 : 0); });
    table.Add("DiscardUndo()", false,
              [](SheetControl& control, const SheetCallArgs&)
              {
                  control.GetWorkbook().History().Discard();
                  return Done();
              });
    table.Add("EnableUndo(int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  // Any value other than 0 turns recording on.
                  control.GetWorkbook().History().SetEnabled(args.Int(0) != 0);
                  return Done();
              });
    table.Add("CopyRange(int,int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  CellRange range;
                  if (!ClipRange(control, args, range))
                      return Refused();
                  // ClipRange has resolved the range against the current sheet, so the index
                  // passed along must be the current one too.
                  control.Editor().Copy(control.GetWorkbook().CurrentIndex(), range);
                  return Done();
              });
    table.Add("CutRange(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  CellRange range;
                  if (!ClipRange(control, args, range))
                      return Refused();
                  // Cut also fills the clipboard, and clears the cells through a recorded edit, so
                  // Undo can bring them back.
                  control.Editor().Cut(control.GetWorkbook().CurrentIndex(), range);
                  return Done();
              });
    table.Add("Paste(int,int,int,int,int)", true, Paste);
}

} // namespace oxsheet
