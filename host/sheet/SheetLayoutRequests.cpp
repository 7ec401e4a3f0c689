// Requests on the shape of a sheet: extent, inserted and removed lines, sizes, merges.
#include "SheetRequestSupport.h"
#include "SheetRequestTable.h"
#include "SizeUnits.h"

namespace oxsheet
{

namespace
{

// (count, sheet): a new row or column count within the control's limits.
template <typename Apply>
QVariant SetExtent(SheetControl& control, const SheetCallArgs& args, int limit, Apply apply)
{
    const int count = args.Int(0);
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(1));
    if (!sheet)
        return Refused();
    // 0 is a valid count and leaves a sheet without lines in that direction. The limit is the
    // caller's: MaxRows for SetRows, MaxCols for SetCols.
    if (count < 0 || count > limit)
    {
        OXSHEET_WARN(QStringLiteral("a sheet holds 0 to %1 lines, not %2").arg(limit).arg(count));
        return Refused();
    }
    // The history is discarded only after the change has been applied. A refused request returns
    // earlier and leaves the undo steps intact.
    apply(*sheet, count);
    // Recorded edits name cells by place, and a smaller extent drops cells.
    control.GetWorkbook().History().Discard();
    return Done();
}

// (first line, count, sheet) of InsertRow, DeleteRow, InsertCol.
template <typename Apply>
QVariant EditLines(SheetControl& control, const SheetCallArgs& args, bool rows, Apply apply)
{
    const int first = args.Int(0);
    const int count = args.Int(1);
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(2));
    if (!sheet)
        return Refused();
    // The rows flag only picks the count that bounds the first line and is named in the warning;
    // the operation itself comes in through apply, so the flag and the lambda must speak of the
    // same axis.
    const int lines = rows ? sheet->RowCount() : sheet->ColCount();
    // One place past the end is allowed, so that lines can be added after the last one: on a sheet
    // of 10 rows, InsertRow accepts a first line of 1 to 11. A count below 1 is refused rather
    // than treated as nothing to do.
    if (first < 1 || first > lines + 1 || count < 1)
    {
        OXSHEET_WARN(QStringLiteral("line %1 (count %2) lies outside the sheet's %3")
                         .arg(first)
                         .arg(count)
                         .arg(lines));
        return Refused();
    }
    apply(*sheet, first, count);
    // Recorded edits name cells by place, and these have moved.
    control.GetWorkbook().History().Discard();
    return Done();
}

// (unit, size, line, sheet) of SetRowHeight and SetColWidth. Sizes may be set on lines
// beyond the extent, as a layout may size more columns than it fills.
QVariant SetSize(SheetControl& control, const SheetCallArgs& args, bool rows)
{
    const int unit = args.Int(0);
    const int size = args.Int(1);
    const int line = args.Int(2);
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(3));
    if (!sheet)
        return Refused();
    int pixels = 0;
    // The bound is the control's maximum for the axis and not the sheet's current count, which is
    // what lets a size be set before the line exists.
    const int limit = rows ? Worksheet::MaxRows : Worksheet::MaxCols;
    // The conversion stands last in the condition, so it is tried only for a valid line, and
    // pixels is used only after it has succeeded. A bad line and a bad unit or size share one
    // warning.
    if (line < 1 || line > limit || !SizeUnits::ToPixels(unit, size, pixels))
    {
        OXSHEET_WARN(
            QStringLiteral("size %1 in unit %2 for line %3 is refused").arg(size).arg(unit).arg(line));
        return Refused();
    }
    (rows ? sheet->RowHeights() : sheet->ColWidths()).Set(line, pixels);
    // The undo history is kept here, unlike after a new extent or an insertion: a size moves no
    // cells, so the places named in recorded edits still hold.
    return Done();
}

// (unit, line, sheet) of GetRowHeight and GetColWidth.
QVariant GetSize(SheetControl& control, const SheetCallArgs& args, bool rows)
{
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(2));
    int value = 0;
    // A failed read returns an empty QVariant instead of Refused(), as no size was found to
    // report. SheetOf has already logged the reason.
    if (!sheet)
        return QVariant();
    const AxisSizes& sizes = rows ? sheet->RowHeights() : sheet->ColWidths();
    // Sizes are stored as whole pixels. A size that was set in another unit is therefore converted
    // back from those pixels, not remembered as it was given.
    if (!SizeUnits::FromPixels(args.Int(0), sizes.Size(args.Int(1)), value))
    {
        OXSHEET_WARN(QStringLiteral("size unit %1 is not one of the control's").arg(args.Int(0)));
        return QVariant();
    }
    return value;
}

// (line) of GetRowBestHeight and GetColBestWidth on the current sheet, in pixels.
QVariant BestSize(SheetControl& control, const SheetCallArgs& args, bool rows)
{
    const int line = args.Int(0);
    // Lines beyond the extent are accepted, as in SetSize. A line without measurable content gets
    // the default size of its axis from the metrics.
    if (line < 1 || line > (rows ? Worksheet::MaxRows : Worksheet::MaxCols))
    {
        OXSHEET_WARN(QStringLiteral("line %1 has no best size").arg(line));
        return QVariant();
    }
    const Workbook& workbook = control.GetWorkbook();
    // Taken by non-const reference because measuring fills the caches of fonts and text widths,
    // although the workbook is only read.
    SheetMetrics& metrics = control.Metrics();
    return rows ? metrics.BestRowHeight(workbook.Fonts(), workbook.Current(), line)
                : metrics.BestColWidth(workbook.Fonts(), workbook.Current(), line);
}

// (first column, first row, last column, last row) on the current sheet.
bool CurrentRange(SheetControl& control, const SheetCallArgs& args, CellRange& range)
{
    // The corners are passed on unsorted, so RangeOf refuses an inverted range here, whereas
    // SelectRange accepts corners in any order.
    return RangeOf(control.GetWorkbook().Current(), args.Int(0), args.Int(1), args.Int(2), args.Int(3),
                   range);
}

QVariant MergeCells(SheetControl& control, const SheetCallArgs& args)
{
    CellRange range;
    if (!CurrentRange(control, args, range))
        return Refused();
    // A single cell counts as done without adding anything, so this request never puts a merge of
    // one cell into the list.
    if (!range.IsSingleCell())
        control.GetWorkbook().Current().Merges().Add(range);
    return Done();
}

QVariant UnmergeCells(SheetControl& control, const SheetCallArgs& args)
{
    CellRange range;
    if (!CurrentRange(control, args, range))
        return Refused();
    // The range need not match the corners of a merge, and a single cell is passed on like any
    // other range. A range that meets no merge also ends in Done().
    control.GetWorkbook().Current().Merges().RemoveIntersecting(range);
    return Done();
}

// GetMergeRange (column, row, first column&, first row&, last column&, last row&) on the
// current sheet: 0 and the merge's corners when the cell lies in one, else 1 and the cell.
QVariant GetMergeRange(SheetControl& control, const SheetCallArgs& args)
{
    const int col = args.Int(0);
    const int row = args.Int(1);
    // Find takes the row first, while the request's arguments put the column first.
    const CellRange* merge = control.GetWorkbook().Current().Merges().Find(row, col);
    // Outside a merge the cell stands for itself: column 3, row 5 is reported as 3, 5, 3, 5. The
    // four references are thus written in both cases, and only the return value shows whether
    // there is a merge.
    const CellRange range = merge ? *merge : CellRange{row, col, row, col};
    args.SetReference(2, range.firstCol);
    args.SetReference(3, range.firstRow);
    args.SetReference(4, range.lastCol);
    args.SetReference(5, range.lastRow);
    return merge ? 0 : 1;
}

} // namespace

// Binds the signatures to the handlers above. The flag is true for the requests that change a
// sheet and false for those that only read one. Handlers that serve both axes take a further bool,
// true for rows and false for columns; swapping it would check or size the wrong axis.
void AddLayoutRequests(SheetRequestTable& table)
{
    table.Add("SetRows(int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetExtent(control, args, Worksheet::MaxRows,
                                   [](Worksheet& sheet, int count) { sheet.SetRowCount(count); });
              });
    table.Add("SetCols(int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetExtent(control, args, Worksheet::MaxCols,
                                   [](Worksheet& sheet, int count) { sheet.SetColCount(count); });
              });
    // An unknown sheet gives an empty QVariant, which keeps it apart from an existing sheet with 0
    // rows.
    table.Add("GetRows(int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  const Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(0));
                  return sheet ? QVariant(sheet->RowCount()) : QVariant();
              });
    table.Add("GetCols(int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  const Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(0));
                  return sheet ? QVariant(sheet->ColCount()) : QVariant();
              });
    table.Add("InsertRow(int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return EditLines(control, args, true,
                                   [](Worksheet& sheet, int first, int count)
                                   { sheet.InsertRows(first, count); });
              });
    table.Add("DeleteRow(int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return EditLines(control, args, true,
                                   [](Worksheet& sheet, int first, int count)
                                   { sheet.RemoveRows(first, count); });
              });
    // Here false makes EditLines check the first line against the column count.
    table.Add("InsertCol(int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return EditLines(control, args, false,
                                   [](Worksheet& sheet, int first, int count)
                                   { sheet.InsertCols(first, count); });
              });
    table.Add("SetRowHeight(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args) { return SetSize(control, args, true); });
    table.Add("SetColWidth(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args) { return SetSize(control, args, false); });
    table.Add("GetRowHeight(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) { return GetSize(control, args, true); });
    table.Add("GetColWidth(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) { return GetSize(control, args, false); });
    table.Add("GetRowBestHeight(int)", false,
              [](SheetControl& control, const SheetCallArgs& args) { return BestSize(control, args, true); });
    table.Add("GetColBestWidth(int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              { return BestSize(control, args, false); });
    table.Add("MergeCells(int,int,int,int)", true, MergeCells);
    table.Add("UnmergeCells(int,int,int,int)", true, UnmergeCells);
    table.Add("GetMergeRange(int,int,int,int,int,int)", false, GetMergeRange);
    table.Add("ShowGridLine(int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(1));
                  if (!sheet)
                      return Refused();
                  // The switch is the first argument and the sheet the second; any value other
                  // than 0 shows the lines.
                  sheet->SetShowGridLines(args.Int(0) != 0);
                  return Done();
              });
}

} // namespace oxsheet
