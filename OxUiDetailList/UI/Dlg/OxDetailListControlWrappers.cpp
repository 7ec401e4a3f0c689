/*
 * Turns typed C++ calls into the text-signature requests an ActiveX spreadsheet control
 * understands, and its QVariant answers back into C++ values. Plain requests go through Send;
 * those whose results come back in their arguments go through CallWithReferences, which needs a
 * list the control can write into. Colours and font names are first exchanged for the control's
 * own indexes, and the setters for selected cells walk the selection and apply the single-cell
 * setter to each one. The template is instantiated at the end for a widget and for a windowless
 * object, and a store of ready-made integer QVariants serves as request arguments.
 */
#include "OxDetailListControlWrappers.h"

#include "UI/Dlg/OxDetailListObject.h"
#include "UI/Dlg/OxDetailListWidget.h"

#include <algorithm>
#include <utility>

namespace ox
{

namespace
{

// The control takes colours as 0x00BBGGRR.
int ColorValue(const QColor& color)
{
    // Each channel takes one byte, red lowest: red 255, green 128, blue 0 gives 255 + 128 * 256 +
    // 0 = 33023, which is 0x0080FF. Alpha is dropped.
    int red = 0;
    int green = 0;
    int blue = 0;
    color.getRgb(&red, &green, &blue);
    return red + green * 256 + blue * 65536;
}

// Accepts single bits only. A combination such as 6 must not be toggled as a whole: against a
// style of 2 the test style & 6 would succeed and the subtraction would give -4.
bool IsToggledFontStyleBit(int styleBit)
{
    return styleBit == 2 || styleBit == 4 || styleBit == 8 || styleBit == 16;
}

} // namespace

// Sizes the table with empty slots and builds block 0 at once, so that m_firstBlock can point
// straight at it. The block belongs to m_blocks; m_firstBlock only borrows it.
OxSharedIntArguments::OxSharedIntArguments() : m_blocks(MaxBlocks)
{
    FindInNewBlock(0);
    m_firstBlock = m_blocks.front().get();
}

// Finds the stored QVariant for a value, building its block on first use; a block that already
// exists is reused. The caller gets a borrowed pointer, or null when the value is negative or at
// or beyond MaxBlocks * BlockSize, and must then supply a QVariant of its own.
const QVariant* OxSharedIntArguments::FindInNewBlock(int value)
{
    const unsigned index = static_cast<unsigned>(value) / BlockSize;
    if (value < 0 || index >= MaxBlocks)
        return nullptr;
    // Taken by reference so that the new block lands in the table itself. Blocks live on the heap,
    // and filling another slot leaves pointers handed out earlier valid.
    std::unique_ptr<Block>& block = m_blocks[index];
    if (!block)
    {
        block = std::make_unique<Block>();
        // Entry i of a block holds index * BlockSize + i, which the quotient and remainder of the
        // value lead back to. If BlockSize were 256, the value 300 would be entry 44 of block 1,
        // filled with 1 * 256 + 44 = 300.
        for (unsigned i = 0; i < BlockSize; ++i)
            (*block)[i] = QVariant(static_cast<int>(index * BlockSize + i));
    }
    return &(*block)[static_cast<unsigned>(value) % BlockSize];
}

// Opens the out-of-class definition of a member. Result must not contain a bare comma, or the
// preprocessor would see two arguments. ForEachSelectedCell is written out in full because it has
// a second template parameter list.
#define OX_WRAPPERS(Result)                                                                                  \
    template <typename Derived, typename AxContainer> Result OxDetailListControlWrappers<Derived, AxContainer>

OX_WRAPPERS(void)::ClearArea(int a, int b, int c, int d, int e, int f)
{
    Send("ClearArea(int,int,int,int,int,int)", a, b, c, d, e, f);
}

OX_WRAPPERS(QVariant)::D(int column, int row, int sheet, double value)
{
    return Send("D(int,int,int,double)", column, row, sheet, value);
}

OX_WRAPPERS(void)::DeleteSheet(int first, int count)
{
    Send("DeleteSheet(int,int)", first, count);
}

OX_WRAPPERS(void)::DeleteRow(int a, int b, int c)
{
    Send("DeleteRow(int,int,int)", a, b, c);
}

OX_WRAPPERS(void)::DrawGridLine(int a, int b, int c, int d, int e, int f, int g)
{
    Send("DrawGridLine(int,int,int,int,int,int,int)", a, b, c, d, e, f, g);
}

OX_WRAPPERS(int)::FindColorIndex(int colorValue, int mode)
{
    return Send("FindColorIndex(int,int)", colorValue, mode).toInt();
}

OX_WRAPPERS(int)::FindFontIndex(const QString& fontName, int mode)
{
    return Send("FindFontIndex(QString,int)", fontName, mode).toInt();
}

OX_WRAPPERS(int)::GetCellAlign(int column, int row, int sheet)
{
    return Send("GetCellAlign(int,int,int)", column, row, sheet).toInt();
}

// Reads through the same request as GetCellDouble2, so the two cannot differ.
OX_WRAPPERS(double)::GetCellDouble(int column, int row, int sheet)
{
    return GetCellDouble2(column, row, sheet);
}

OX_WRAPPERS(double)::GetCellDouble2(int column, int row, int sheet)
{
    return Send("GetCellDouble2(int,int,int)", column, row, sheet).toDouble();
}

OX_WRAPPERS(int)::GetCellFontSize(int column, int row, int sheet)
{
    return Send("GetCellFontSize(int,int,int)", column, row, sheet).toInt();
}

OX_WRAPPERS(void)::GetCellFontStyle(int column, int row, int sheet, int& style)
{
    style = Send("GetCellFontStyle(int,int,int)", column, row, sheet).toInt();
}

OX_WRAPPERS(QString)::GetCellString(int column, int row, int sheet)
{
    return Send("GetCellString(int,int,int)", column, row, sheet).toString();
}

OX_WRAPPERS(QString)::GetCellString2(int column, int row, int sheet)
{
    return Send("GetCellString2(int,int,int)", column, row, sheet).toString();
}

OX_WRAPPERS(int)::GetCellTextColor(int column, int row, int sheet)
{
    return Send("GetCellTextColor(int,int,int)", column, row, sheet).toInt();
}

OX_WRAPPERS(int)::GetColWidth(int a, int b, int c)
{
    return Send("GetColWidth(int,int,int)", a, b, c).toInt();
}

OX_WRAPPERS(int)::GetCols(int sheet)
{
    return Send("GetCols(int)", sheet).toInt();
}

OX_WRAPPERS(int)::GetCurSheet()
{
    return Send("GetCurSheet()").toInt();
}

OX_WRAPPERS(int)::GetCurrentCol()
{
    return Send("GetCurrentCol()").toInt();
}

OX_WRAPPERS(int)::GetCurrentRow()
{
    return Send("GetCurrentRow()").toInt();
}

// Starts a walk over the selected cells, which GetNextSelectedCell continues. On false, column and
// row have still been overwritten and must not be used.
OX_WRAPPERS(bool)::GetFirstSelectedCell(int& column, int& row)
{
    return SelectedCell("GetFirstSelectedCell(int&, int&)", column, row);
}

OX_WRAPPERS(std::wstring)::GetFontName(int fontIndex)
{
    return Send("GetFontName(int)", fontIndex).toString().toStdWString();
}

OX_WRAPPERS(int)::GetMergeRange(int a, int b, int c, int d, int e, int f)
{
    return Send("GetMergeRange(int,int,int,int,int,int)", a, b, c, d, e, f).toInt();
}

OX_WRAPPERS(bool)::GetNextSelectedCell(int& column, int& row)
{
    return SelectedCell("GetNextSelectedCell(int&, int&)", column, row);
}

OX_WRAPPERS(int)::GetRowHeight(int a, int b, int c)
{
    return Send("GetRowHeight(int,int,int)", a, b, c).toInt();
}

OX_WRAPPERS(int)::GetRows(int sheet)
{
    return Send("GetRows(int)", sheet).toInt();
}

// The list holds the corners in the order column, row, column, row and is read back in that order.
// It starts with zeros, so if the call writes nothing, all four outputs are 0.
OX_WRAPPERS(void)::GetSelectRange(int& firstColumn, int& firstRow, int& lastColumn, int& lastRow)
{
    QList<QVariant> corners{0, 0, 0, 0};
    CallWithReferences("GetSelectRange(int&, int&, int&, int&)", corners);
    firstColumn = corners[0].toInt();
    firstRow = corners[1].toInt();
    lastColumn = corners[2].toInt();
    lastRow = corners[3].toInt();
}

OX_WRAPPERS(void)::GetSheetLabel(int sheet, QString& label)
{
    label = Send("GetSheetLabel(int)", sheet).toString();
}

// An invalid answer converts to 0, so it looks the same as a control without sheets; SetSheetLabel
// then turns down every sheet from 0 up.
OX_WRAPPERS(int)::GetTotalSheets()
{
    return Send("GetTotalSheets()").toInt();
}

OX_WRAPPERS(void)::InsertCol(int a, int b, int c)
{
    Send("InsertCol(int,int,int)", a, b, c);
}

OX_WRAPPERS(void)::InsertRow(int a, int b, int c)
{
    Send("InsertRow(int,int,int)", a, b, c);
}

OX_WRAPPERS(void)::InsertSheet(int a, int b)
{
    Send("InsertSheet(int,int)", a, b);
}

OX_WRAPPERS(QVariant)::MergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    return Send("MergeCells(int,int,int,int)", firstColumn, firstRow, lastColumn, lastRow);
}

OX_WRAPPERS(void)::PrintRange(int a, int b, int c, int d)
{
    Send("PrintRange(int,int,int,int)", a, b, c, d);
}

OX_WRAPPERS(void)::Redo()
{
    Send("Redo()");
}

OX_WRAPPERS(bool)::ResetContent()
{
    return Send("ResetContent()").toBool();
}

OX_WRAPPERS(QVariant)::S(int column, int row, int sheet, const QString& text)
{
    return Send("S(int,int,int,string)", column, row, sheet, text);
}

OX_WRAPPERS(QVariant)::S(int column, int row, int sheet, const QVariant& text)
{
    return Send("S(int,int,int,string)", column, row, sheet, text);
}

OX_WRAPPERS(void)::SelectRange(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    Send("SelectRange(int&, int&, int&, int&)", firstColumn, firstRow, lastColumn, lastRow);
}

OX_WRAPPERS(QVariant)::SetCellBorder(int column, int row, int sheet, int side, int style)
{
    return Send("SetCellBorder(int,int,int,int,int)", column, row, sheet, side, style);
}

OX_WRAPPERS(QVariant)::SetCellBorderClr(int a, int b, int c, int d)
{
    return Send("SetCellBorderClr(int,int,int,int)", a, b, c, d);
}

OX_WRAPPERS(QVariant)::SetCellDateStyle(int a, int b, int c, int d)
{
    return Send("SetCellDateStyle(int,int,int,int)", a, b, c, d);
}

OX_WRAPPERS(QVariant)::SetCellDouble(int column, int row, int sheet, double value)
{
    return Send("SetCellDouble(int,int,int,double)", column, row, sheet, value);
}

OX_WRAPPERS(QVariant)::SetCellString(int column, int row, int sheet, const QString& text)
{
    return Send("SetCellString(int,int,int,string)", column, row, sheet, text);
}

OX_WRAPPERS(void)::SetCellTextStyle(int a, int b, int c, int d)
{
    Send("SetCellTextStyle(int,int,int,int)", a, b, c, d);
}

// Unlike the cell setters, this takes the unit and the size before the position, and SetRowHeight
// does the same. All four are ints, so the compiler will not notice a swapped pair.
OX_WRAPPERS(void)::SetColWidth(int unit, int width, int column, int sheet)
{
    Send("SetColWidth(int,int,int,int)", unit, width, column, sheet);
}

OX_WRAPPERS(void)::SetCurSheet(int sheet)
{
    Send("SetCurSheet(int)", sheet);
}

OX_WRAPPERS(int)::SetFormula(int column, int row, int sheet, const QString& formula)
{
    return Send("SetFormula(int,int,int,string)", column, row, sheet, formula).toInt();
}

OX_WRAPPERS(void)::SetRowHeight(int unit, int height, int row, int sheet)
{
    Send("SetRowHeight(int,int,int,int)", unit, height, row, sheet);
}

OX_WRAPPERS(void)::ShowGridLine(int a, int b)
{
    Send("ShowGridLine(int,int)", a, b);
}

OX_WRAPPERS(void)::Undo()
{
    Send("Undo()");
}

OX_WRAPPERS(QVariant)::UnmergeCells(int firstColumn, int firstRow, int lastColumn, int lastRow)
{
    return Send("UnmergeCells(int,int,int,int)", firstColumn, firstRow, lastColumn, lastRow);
}

// Only an answer of 1 counts as yes. An invalid answer converts to 0 and so reads as nothing to
// redo; CanUndo and ExportExcelFileEx judge their answers the same way.
OX_WRAPPERS(bool)::CanRedo()
{
    return Send("GetRedoState()").toInt() == 1;
}

OX_WRAPPERS(bool)::CanUndo()
{
    return Send("GetUndoState()").toInt() == 1;
}

OX_WRAPPERS(bool)::ExportExcelFileEx(const QString& path, int flag)
{
    return Send("ExportExcelFileEx(string, int)", path, flag).toInt() == 1;
}

// Set through Qt's property system, not as a method request. The explicit this-> is needed because
// setProperty comes from a base class that depends on a template parameter, where an unqualified
// name would not be looked up.
OX_WRAPPERS(void)::SetAllowCopy(bool allow)
{
    this->setProperty("AllowCopy", allow);
}

OX_WRAPPERS(void)::SetAllowCut(bool allow)
{
    this->setProperty("AllowCut", allow);
}

OX_WRAPPERS(void)::SetAllowPaste(bool allow)
{
    this->setProperty("AllowPaste", allow);
}

// Reads the count first and deletes all sheets in one request, so no index shifts halfway through.
OX_WRAPPERS(void)::DeleteAllSheets()
{
    DeleteSheet(0, GetTotalSheets());
}

// The cell yields a font index, which a second request turns into the name; SetCellFont goes the
// opposite way through FindFontIndex.
OX_WRAPPERS(std::wstring)::GetCellFont(int column, int row, int sheet)
{
    return GetFontName(Send("GetCellFont(int,int,int)", column, row, sheet).toInt());
}

OX_WRAPPERS(QVariant)::SetCellBackColor(int column, int row, int sheet, const QColor& color)
{
    return SendColorRequest("SetCellBackColor(int,int,int,int)", column, row, sheet, color);
}

OX_WRAPPERS(void)::SetCellTextColor(int column, int row, int sheet, const QColor& color)
{
    SendColorRequest("SetCellTextColor(int,int,int,int)", column, row, sheet, color);
}

OX_WRAPPERS(QVariant)::SetCellFont(int column, int row, int sheet, const QString& fontName)
{
    const int fontIndex = FindFontIndex(fontName, 1);
    return Send("SetCellFont(int,int,int,int)", column, row, sheet, fontIndex);
}

OX_WRAPPERS(QVariant)::SetCellFontSize(int column, int row, int sheet, const QString& size)
{
    // A text that is no decimal number reads as 0.
    return Send("SetCellFontSize(int,int,int,int)", column, row, sheet, size.toInt(nullptr, 10));
}

// Reads the cell's present style, changes it and writes the whole value back, so the other bits
// survive. From a style of 6, bit 2 gives 4 and bit 8 gives 14; sending bit 2 again turns the 4
// back into 6. A styleBit of 0 writes the style back unchanged.
OX_WRAPPERS(QVariant)::SetCellFontStyle(int column, int row, int sheet, int styleBit)
{
    int style = 0;
    GetCellFontStyle(column, row, sheet, style);
    if (IsToggledFontStyleBit(styleBit))
        style = (style & styleBit) ? style - styleBit : style + styleBit;
    else
        style += styleBit;
    return Send("SetCellFontStyle(int,int,int,int)", column, row, sheet, style);
}

OX_WRAPPERS(void)::MergeSelectedCells()
{
    ApplyToSelectedRange("MergeCells(int,int,int,int)");
}

OX_WRAPPERS(void)::UnmergeSelectedCells()
{
    ApplyToSelectedRange("UnmergeCells(int,int,int,int)");
}

OX_WRAPPERS(void)::CopySelection()
{
    SelectionThen("CopyRange(int, int, int, int)");
}

OX_WRAPPERS(void)::CutSelection()
{
    SelectionThen("CutRange(int, int, int, int)");
}

// The first two places of the paste request are -1, as no target cell is worked out here; the
// caller's three values follow unchanged.
OX_WRAPPERS(void)::PasteToSelection(int a, int b, int c)
{
    Send("GetSelectRange(int&, int&, int&, int&)", -1, -1, -1, -1);
    Send("Paste(int, int, int, int, int)", -1, -1, a, b, c);
}

OX_WRAPPERS(void)::DisableUndo()
{
    SendUndoSwitch(0);
}

OX_WRAPPERS(void)::EnableUndo()
{
    SendUndoSwitch(1);
}

// An empty label is refused before anything is sent. True means the request went out, not that the
// control accepted the label.
OX_WRAPPERS(bool)::SetCurSheetLabel(const QString& label)
{
    if (label.isEmpty())
        return false;
    Send("SetSheetLabel(int, string)", GetCurSheet(), label);
    return true;
}

OX_WRAPPERS(bool)::SetSheetLabel(int sheet, const QString& label)
{
    // Sheets count from 0, so with three sheets 2 is the highest index that passes.
    if (sheet >= GetTotalSheets() || label.isEmpty())
        return false;
    Send("SetSheetLabel(int, string)", sheet, label);
    return true;
}

OX_WRAPPERS(bool)::SetDroplistCell(int column, int row, const QStringList& items, int shownIndex, int mode)
{
    // The cell shows one of its choices; an index beyond them would leave it showing nothing.
    if (items.isEmpty() || shownIndex < 0 || shownIndex >= items.size())
        return false;
    // Read once so that the list and the shown text go to the same sheet.
    const int sheet = Send("Sheet()").toInt();
    // The choices travel as one UTF-8 text with a line feed between them, so an item must not
    // contain one itself. For the items A and B with shownIndex 1, the list is sent as A, line
    // feed, B, and the cell text that follows is B.
    Send("SetDroplistCell(int, int, int, char*, int)", column, row, sheet,
         items.join(QLatin1Char('\n')).toUtf8(), mode);
    Send("S(int,int,int,string)", column, row, sheet, items[shownIndex]);
    return true;
}

// Goes through Self() so that a SetCellAlign declared by the derived class is the one that runs.
OX_WRAPPERS(void)::SetSelectedCellsAlign(int alignment)
{
    ForEachSelectedCell([&](int column, int row, int sheet)
                        { Self().SetCellAlign(column, row, sheet, alignment); });
}

OX_WRAPPERS(void)::SetSelectedCellsBackColor(const QColor& color)
{
    ForEachSelectedCell([&](int column, int row, int sheet) { SetCellBackColor(column, row, sheet, color); });
}

OX_WRAPPERS(void)::SetSelectedCellsFont(const QString& fontName)
{
    ForEachSelectedCell([&](int column, int row, int sheet) { SetCellFont(column, row, sheet, fontName); });
}

OX_WRAPPERS(void)::SetSelectedCellsFontSize(const QString& size)
{
    ForEachSelectedCell([&](int column, int row, int sheet) { SetCellFontSize(column, row, sheet, size); });
}

// Each cell toggles from its own style. In a mixed selection the cells that had the bit lose it
// and the others gain it, so the selection does not become uniform.
OX_WRAPPERS(void)::SetSelectedCellsFontStyle(int styleBit)
{
    ForEachSelectedCell([&](int column, int row, int sheet)
                        { SetCellFontStyle(column, row, sheet, styleBit); });
}

OX_WRAPPERS(QVariant)::SendCellAlign(int column, int row, int sheet, int alignment)
{
    return Send("SetCellAlign(int,int,int,int)", column, row, sheet, alignment);
}

// Both ranges are inclusive, and a reversed one returns false before anything is sent. Note the
// parameter order: the last row and column come before the first ones. The padding is added to
// column widths only.
OX_WRAPPERS(bool)::FitRowsAndCols(int lastRow, int lastColumn, int firstRow, int firstColumn,
                                  int widthPadding)
{
    if (firstRow > lastRow || firstColumn > lastColumn)
        return false;
    // The best-size requests name no sheet, while the sizes are set on the current one, so the
    // sheet to be fitted has to be current before the call.
    const int sheet = GetCurSheet();
    for (int row = firstRow; row <= lastRow; ++row)
    {
        const int height = Send("GetRowBestHeight(int)", row).toInt();
        Send("SetRowHeight(int, int, int, int)", 1, height, row, sheet);
    }
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        // A long text would ask for more than the control takes: the column gets its widest.
        const int width = Send("GetColBestWidth(int)", column).toInt() + widthPadding;
        Send("SetColWidth(int, int, int, int)", 1, std::min(width, MaxControlSize), column, sheet);
    }
    return true;
}

// The list is passed by non-const reference because dynamicCall writes the control's output
// arguments back into it; the callers read their results from there.
OX_WRAPPERS(QVariant)::CallWithReferences(const char* signature, QList<QVariant>& references)
{
    return this->dynamicCall(signature, references);
}

// An answer of 0 means a cell was found. Since an invalid QVariant also converts to 0, validity is
// tested as well; without that, a control that never answers would keep ForEachSelectedCell
// looping for ever.
OX_WRAPPERS(bool)::SelectedCell(const char* signature, int& column, int& row)
{
    QList<QVariant> place{0, 0};
    const QVariant answer = CallWithReferences(signature, place);
    column = place[0].toInt();
    row = place[1].toInt();
    // A control that gives no answer has no cell to give either.
    return answer.isValid() && answer.toInt() == 0;
}

// The list filled by the first call is handed on as it is, which works because the merge and
// unmerge requests expect the corners in the same order: first column, first row, last column,
// last row.
OX_WRAPPERS(void)::ApplyToSelectedRange(const char* signature)
{
    QList<QVariant> corners{0, 0, 0, 0};
    CallWithReferences("GetSelectRange(int&, int&, int&, int&)", corners);
    CallWithReferences(signature, corners);
}

OX_WRAPPERS(void)::SelectionThen(const char* signature)
{
    Send("GetSelectRange(int&, int&, int&, int&)", -1, -1, -1, -1);
    Send(signature, -1, -1, -1, -1);
}

// DiscardUndo() goes out ahead of the switch in both directions, when undo is turned on as well as
// off.
OX_WRAPPERS(void)::SendUndoSwitch(int enabled)
{
    Send("DiscardUndo()");
    Send("EnableUndo(int)", enabled);
    Send("EnableUndo(int)", enabled);
}

// The cell colour requests take an index, not a colour value, so the colour is looked up first and
// its index sent as the last argument.
OX_WRAPPERS(QVariant)::SendColorRequest(const char* signature, int column, int row, int sheet,
                                        const QColor& color)
{
    const int colorIndex = FindColorIndex(ColorValue(color), 1);
    return Send(signature, column, row, sheet, colorIndex);
}

// Calls apply once per selected cell, and not at all without a selection. The position of the walk
// lives in the control, since SelectedCell passes zeros each time and not the previous cell; apply
// must therefore not start a selection walk of its own.
template <typename Derived, typename AxContainer>
template <typename Apply>
void OxDetailListControlWrappers<Derived, AxContainer>::ForEachSelectedCell(Apply apply)
{
    int column = 0;
    int row = 0;
    if (!GetFirstSelectedCell(column, row))
        return;
    do
    {
        apply(column, row, GetCurSheet());
    } while (GetNextSelectedCell(column, row));
}

// Keeps a converted argument alive in the caller's array and returns its address. Growing beyond
// the eight inline places would move the elements and leave earlier addresses dangling, so one
// request may store at most eight this way.
OX_WRAPPERS(const QVariant*)::Made(QVariant&& value, QVarLengthArray<QVariant, 8>& made)
{
    made.append(std::move(value));
    return &made.last();
}

#undef OX_WRAPPERS

// The member definitions are visible only here, so another derived class needs its own line, or
// its calls will not link. Explicit instantiation compiles every ordinary member, so each must be
// valid for both QAxWidget and QAxObject.
template class OxDetailListControlWrappers<OxDetailListWidget, QAxWidget>;
template class OxDetailListControlWrappers<OxDetailListObject, QAxObject>;

} // namespace ox
