// Requests on single cells: content, format and their read-back.
#include "CellText.h"
#include "SheetRequestSupport.h"
#include "SheetRequestTable.h"

#include <QLocale>

#include <cmath>

namespace oxsheet
{

namespace
{

// The largest size SetCellFontSize accepts. The smallest is 1, so the 0 that stands for the
// workbook's default size cannot be set by that request.
constexpr int MaxFontSize = 409;

// Takes arguments 0, 1 and 2 as column, row and sheet and finds the cell to write. The result can
// be null, so each caller tests it and refuses the request.
SheetCell* CellArg(SheetControl& control, const SheetCallArgs& args)
{
    return CellOf(control.GetWorkbook(), args.Int(0), args.Int(1), args.Int(2));
}

// The position is tested first because ReadCell returns a reference and so cannot say that there
// is no such cell; here that case becomes null.
const SheetCell* ReadArg(SheetControl& control, const SheetCallArgs& args)
{
    const Workbook& workbook = control.GetWorkbook();
    if (!IsCellOf(workbook, args.Int(0), args.Int(1), args.Int(2)))
        return nullptr;
    return &ReadCell(workbook, args.Int(0), args.Int(1), args.Int(2));
}

// A format request (column, row, sheet, value): the value is checked, then applied.
template <typename Check, typename Apply>
QVariant SetFormat(SheetControl& control, const SheetCallArgs& args, const char* what, Check check,
                   Apply apply)
{
    // The check comes before the cell lookup, so a refused value never gets as far as the cell.
    // Apply often narrows the value to 8 or 16 bits, so the check has to rule out numbers that
    // would be cut off, unless apply masks them itself.
    const int value = args.Int(3);
    if (!check(control.GetWorkbook(), value))
    {
        OXSHEET_WARN(QStringLiteral("%1 %2 is not one of the control's").arg(QLatin1String(what)).arg(value));
        return Refused();
    }
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    apply(cell->style, value);
    return Done();
}

// -1 is let through before the palette is asked, since CellStyle uses it for an automatic colour.
// A caller can thereby take back a colour set earlier.
bool IsColorOrNone(const Workbook& workbook, int index)
{
    return index == -1 || workbook.Palette().IsValid(index);
}

// Stores the text as it stands, even when it looks like a number: "12.50" becomes a cell of kind
// Text here, while EnterText can make it a Number. An empty text gives kind Empty.
QVariant SetText(SheetControl& control, const SheetCallArgs& args)
{
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    cell->SetText(args.Text(3));
    // Decimals left from an earlier number entry would otherwise stay in the style. After setting
    // an empty text, for example, a leftover 2 would make the style differ from the default and
    // keep IsBlank false.
    cell->style.numberDecimals = -1;
    return Done();
}

// S enters a text as a user types it: a plain decimal number becomes a number, shown with
// the decimals it was typed with, so that the sheet and its exports count with it.
QVariant EnterText(SheetControl& control, const SheetCallArgs& args)
{
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    const QString text = args.Text(3);
    double number = 0.0;
    int decimals = 0;
    // If "12.50" is read as 12.5 with 2 decimals, the cell holds the number 12.5, the text "12.50"
    // and numberDecimals 2. Text that is no such number goes through the same steps as in SetText.
    if (ReadEnteredNumber(text, number, decimals))
    {
        cell->SetEnteredNumber(number, text, decimals);
        return Done();
    }
    cell->SetText(text);
    cell->style.numberDecimals = -1;
    return Done();
}

QVariant SetNumber(SheetControl& control, const SheetCallArgs& args)
{
    const double value = args.Double(3);
    // NaN and the infinities stop here, before the cell is looked up, so its old content stays.
    if (!std::isfinite(value))
    {
        OXSHEET_WARN(QStringLiteral("a cell cannot hold the number %1").arg(value));
        return Refused();
    }
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    cell->SetNumber(value);
    // This number was not typed and has no decimals to keep, so -1 returns the cell to the general
    // display after an earlier entry with fixed decimals.
    cell->style.numberDecimals = -1;
    return Done();
}

QVariant CellNumber(const SheetCell& cell)
{
    if (cell.kind == CellKind::Number)
        return cell.number;
    return QLocale::c().toDouble(cell.text.trimmed());
}

// A read request (column, row, sheet) answered from the cell.
template <typename Read> QVariant ReadFormat(SheetControl& control, const SheetCallArgs& args, Read read)
{
    const SheetCell* cell = ReadArg(control, args);
    // A position that does not exist answers an invalid QVariant, which a caller can tell from a
    // real value such as 0 or an empty string.
    return cell ? QVariant(read(*cell)) : QVariant();
}

QVariant SetBorder(SheetControl& control, const SheetCallArgs& args)
{
    const int side = args.Int(3);
    const int style = args.Int(4);
    // Sides run from 0 to 3 and styles from 0 to 7. The side becomes an index into an array of
    // four, whose operator[] does not check it, so it must be tested here. Side 2 with style 4,
    // for example, gives a thick right border.
    if (side < 0 || side >= SideCount || style < 0 || style >= BorderStyleCount)
    {
        OXSHEET_WARN(
            QStringLiteral("border side %1 with style %2 is not one of the control's").arg(side).arg(style));
        return Refused();
    }
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    cell->style.borders[side] = static_cast<std::uint8_t>(style);
    return Done();
}

QVariant SetDropList(SheetControl& control, const SheetCallArgs& args)
{
    // Each line is one choice. Empty lines count, since split keeps empty parts: "A", an empty
    // line and "B" give three choices.
    const QStringList items = args.Text(3).split(QLatin1Char('\n'));
    SheetCell* cell = CellArg(control, args);
    if (!cell)
        return Refused();
    cell->dropList = items;
    // Any value but 0 lets the user type text besides the choices. The cell's content and style
    // are left alone.
    cell->dropListEditable = args.Int(4) != 0;
    return Done();
}

// Refuses every formula with a warning that quotes it, and never touches the cell. That is why its
// table entry, unlike those of the other setters, is not marked as changing the workbook.
QVariant SetFormula(SheetControl&, const SheetCallArgs& args)
{
    OXSHEET_WARN(
        QStringLiteral("the spreadsheet control does not evaluate formulas (\"%1\")").arg(args.Text(3)));
    return Refused();
}

// ClearArea (first column, first row, last column, last row, sheet, what): what 0 clears
// everything (merges included), 1 the contents, 2 the formats.
QVariant ClearArea(SheetControl& control, const SheetCallArgs& args)
{
    const int what = args.Int(5);
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(4));
    CellRange range;
    // The sheet pointer is tested before RangeOf dereferences it, and range may be used only once
    // RangeOf has succeeded.
    if (!sheet || what < 0 || what > 2 ||
        !RangeOf(*sheet, args.Int(0), args.Int(1), args.Int(2), args.Int(3), range))
        return Refused();
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int col = range.firstCol; col <= range.lastCol; ++col)
        {
            // A position without a stored cell has nothing to clear, so At is called only where
            // Find has found one.
            if (!sheet->Cells().Find(row, col))
                continue;
            SheetCell& cell = sheet->Cells().At(row, col);
            // Both tests are exclusions so that 0 passes each of them: 1 skips the style, 2 skips
            // the content, and 0 resets the two together.
            if (what != 2)
                cell.ClearContent();
            if (what != 1)
                cell.style = CellStyle();
        }
    }
    // Merges belong to the sheet and not to a cell, so they are handled once, after the loop.
    // Clearing only contents or only formats keeps them.
    if (what == 0)
        sheet->Merges().RemoveIntersecting(range);
    return Done();
}

// DrawGridLine (first column, first row, last column, last row, sheet, style, outline only):
// borders of the given style around every cell of the range, or around the range alone.
QVariant DrawGridLine(SheetControl& control, const SheetCallArgs& args)
{
    const int style = args.Int(5);
    const bool outlineOnly = args.Int(6) != 0;
    Worksheet* sheet = SheetOf(control.GetWorkbook(), args.Int(4));
    CellRange range;
    if (!sheet || style < 0 || style >= BorderStyleCount ||
        !RangeOf(*sheet, args.Int(0), args.Int(1), args.Int(2), args.Int(3), range))
        return Refused();
    const auto line = static_cast<std::uint8_t>(style);
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int col = range.firstCol; col <= range.lastCol; ++col)
        {
            // In a full grid the line between two neighbours is stored twice, as the right side of
            // one and the left side of the next. Style 0 takes the same path and removes borders.
            std::array<std::uint8_t, SideCount>& borders = sheet->Cells().At(row, col).style.borders;
            // With the outline only, a cell gets a line just where it lies on the edge of the
            // range. In a 3 by 3 range the top left cell gets left and top, the top middle one
            // gets top alone, and the centre keeps its earlier borders. A single cell lies on all
            // four edges, so both modes treat it alike.
            if (!outlineOnly || col == range.firstCol)
                borders[LeftSide] = line;
            if (!outlineOnly || col == range.lastCol)
                borders[RightSide] = line;
            if (!outlineOnly || row == range.firstRow)
                borders[TopSide] = line;
            if (!outlineOnly || row == range.lastRow)
                borders[BottomSide] = line;
        }
    }
    return Done();
}

} // namespace

// Ties each signature to its handler and to a flag for requests that change the workbook. Handlers
// read arguments by fixed index without testing the count, so a signature must list every argument
// its handler reads: ClearArea uses indexes 0 to 5 and needs six.
void AddCellRequests(SheetRequestTable& table)
{
    table.Add("S(int,int,int,QString)", true, EnterText);
    table.Add("SetCellString(int,int,int,QString)", true, SetText);
    table.Add("D(int,int,int,double)", true, SetNumber);
    table.Add("SetCellDouble(int,int,int,double)", true, SetNumber);
    table.Add("GetCellString(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              { return ReadFormat(control, args, [](const SheetCell& cell) { return EnteredText(cell); }); });
    // ReadArg serves only to test the position before the sheet is fetched. The text comes from
    // the cell shown there, which may be another one or none; none gives an empty string.
    // ShownCell takes the row first, the reverse of the request's order.
    table.Add("GetCellString2(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  const SheetCell* cell = ReadArg(control, args);
                  if (!cell)
                      return QVariant();
                  const SheetCell* shown =
                      control.GetWorkbook().Sheet(args.Int(2)).ShownCell(args.Int(1), args.Int(0));
                  return QVariant(shown ? ShownText(*shown) : QString());
              });
    table.Add("GetCellDouble2(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  const SheetCell* cell = ReadArg(control, args);
                  return cell ? CellNumber(*cell) : QVariant();
              });
    // 36, which is Center plus VCenter, is accepted, while 3, Left plus Right, is refused. The
    // largest valid value is 64 plus 128, or 192, so the cast to a byte loses nothing.
    table.Add(
        "SetCellAlign(int,int,int,int)", true,
        [](SheetControl& control, const SheetCallArgs& args)
        {
            return SetFormat(
                control, args, "alignment", [](const Workbook&, int value) { return Align::IsValid(value); },
                [](CellStyle& style, int value) { style.alignment = static_cast<std::uint8_t>(value); });
        });
    table.Add("GetCellAlign(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) {
                  return ReadFormat(control, args,
                                    [](const SheetCell& cell) { return int(cell.style.alignment); });
              });
    table.Add("SetCellBorder(int,int,int,int,int)", true, SetBorder);
    table.Add("SetCellBorderClr(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(control, args, "border colour", IsColorOrNone,
                                   [](CellStyle& style, int value)
                                   { style.borderColor = static_cast<std::int16_t>(value); });
              });
    table.Add("SetCellBackColor(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(control, args, "background colour", IsColorOrNone,
                                   [](CellStyle& style, int value)
                                   { style.backColor = static_cast<std::int16_t>(value); });
              });
    table.Add("SetCellTextColor(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(control, args, "text colour", IsColorOrNone,
                                   [](CellStyle& style, int value)
                                   { style.textColor = static_cast<std::int16_t>(value); });
              });
    table.Add("GetCellTextColor(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) {
                  return ReadFormat(control, args,
                                    [](const SheetCell& cell) { return int(cell.style.textColor); });
              });
    table.Add("SetCellFont(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "font",
                      [](const Workbook& workbook, int value) { return workbook.Fonts().IsValid(value); },
                      [](CellStyle& style, int value) { style.font = static_cast<std::uint16_t>(value); });
              });
    table.Add(
        "GetCellFont(int,int,int)", false,
        [](SheetControl& control, const SheetCallArgs& args)
        { return ReadFormat(control, args, [](const SheetCell& cell) { return int(cell.style.font); }); });
    table.Add("SetCellFontSize(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "font size",
                      [](const Workbook&, int value) { return value >= 1 && value <= MaxFontSize; },
                      [](CellStyle& style, int value)
                      { style.fontSize = static_cast<std::uint16_t>(value); });
              });
    // Asks FontTable::SizeOf instead of returning the raw field, whose 0 only stands for the
    // workbook's default size.
    table.Add("GetCellFontSize(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) {
                  return ReadFormat(control, args,
                                    [](const SheetCell& cell) { return FontTable::SizeOf(cell.style); });
              });
    // Unknown bits are dropped without refusing the request; only negative values are refused.
    // With the mask at 30, a value of 3 is stored as 2, which is Bold, and 1 is stored as 0.
    table.Add("SetCellFontStyle(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "font style", [](const Workbook&, int value) { return value >= 0; },
                      [](CellStyle& style, int value)
                      { style.fontStyle = static_cast<std::uint8_t>(value & FontStyle::Mask); });
              });
    table.Add("GetCellFontStyle(int,int,int)", false,
              [](SheetControl& control, const SheetCallArgs& args) {
                  return ReadFormat(control, args,
                                    [](const SheetCell& cell) { return int(cell.style.fontStyle); });
              });
    table.Add("SetCellInput(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "input mode",
                      [](const Workbook&, int value) { return value >= 0 && value <= InputMode::Last; },
                      [](CellStyle& style, int value)
                      { style.inputMode = static_cast<std::uint8_t>(value); });
              });
    table.Add("SetCellDateStyle(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "date style",
                      [](const Workbook&, int value) { return value == 0 || value == 1; },
                      [](CellStyle& style, int value) { style.dateStyle = value == 1; });
              });
    table.Add("SetCellTextStyle(int,int,int,int)", true,
              [](SheetControl& control, const SheetCallArgs& args)
              {
                  return SetFormat(
                      control, args, "text style",
                      [](const Workbook&, int value) { return value == 0 || value == 1; },
                      [](CellStyle& style, int value) { style.wrapText = value == 1; });
              });
    table.Add("SetDroplistCell(int,int,int,QString,int)", true, SetDropList);
    table.Add("SetFormula(int,int,int,QString)", false, SetFormula);
    table.Add("ClearArea(int,int,int,int,int,int)", true, ClearArea);
    table.Add("DrawGridLine(int,int,int,int,int,int,int)", true, DrawGridLine);
}

} // namespace oxsheet
