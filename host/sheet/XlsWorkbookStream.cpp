/*
 * Turns a workbook into the BIFF8 record stream of an .xls file in two passes. The first gathers
 * each sheet's non-blank cells into an XlsSheet, filling the style and string tables that all
 * sheets share and refusing what the format cannot hold. The second writes the globals, which need
 * those tables complete, and then the sheets, whose offsets are patched back into the globals.
 * Worksheets count rows and columns from 1, the records from 0.
 */
#include "XlsWorkbookStream.h"

#include "BiffWriter.h"
#include "SharedStringTable.h"
#include "SheetCellNames.h"
#include "XlsStyleTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace oxsheet
{

namespace
{

constexpr std::uint16_t BofRecord = 0x0809;
constexpr std::uint16_t EofRecord = 0x000A;
constexpr std::uint16_t CodepageRecord = 0x0042;
constexpr std::uint16_t Window1Record = 0x003D;
constexpr std::uint16_t DateModeRecord = 0x0022;
constexpr std::uint16_t BoundSheetRecord = 0x0085;
constexpr std::uint16_t DefaultRowHeightRecord = 0x0225;
constexpr std::uint16_t DefColWidthRecord = 0x0055;
constexpr std::uint16_t ColInfoRecord = 0x007D;
constexpr std::uint16_t DimensionsRecord = 0x0200;
constexpr std::uint16_t RowRecord = 0x0208;
constexpr std::uint16_t LabelSstRecord = 0x00FD;
constexpr std::uint16_t NumberRecord = 0x0203;
constexpr std::uint16_t RkRecord = 0x027E;
constexpr std::uint16_t BlankRecord = 0x0201;
constexpr std::uint16_t MulBlankRecord = 0x00BE;
constexpr std::uint16_t Window2Record = 0x023E;
constexpr std::uint16_t MergeCellsRecord = 0x00E5;
constexpr int RowsPerBlock = 32;
// The 2-byte count and 1026 ranges of 8 bytes make 8210 bytes, within the 8224 that the body of a
// BIFF8 record may hold.
constexpr int MergesPerRecord = 1026;
// 1440 twips to the inch over 96 pixels to the inch.
constexpr int TwipsPerPixel = 15;
constexpr int DigitWidth = 7;    // pixels of a digit of the default font
constexpr int ColumnPadding = 5; // pixels a column adds to its characters

// One cell as the file writes it: zero-based place, format, and what it holds.
struct XlsCell
{
    int row;
    int col;
    std::uint16_t xf;
    CellKind kind;
    // Index into the shared strings, or -1 for a cell that holds no text.
    int sst;
    double number;
};

// A sheet gathered for writing: its cells in row order and their extent.
struct XlsSheet
{
    // Borrowed from the workbook, which must outlive the gathered sheet.
    const Worksheet* sheet = nullptr;
    // What names of its cells begin with: its label, when the workbook has several sheets.
    QString cellNamePrefix;
    // WriteRows passes through this list once and WriteCells joins neighbours, so both rely on
    // ascending rows, and ascending columns within a row.
    std::vector<XlsCell> cells;
    int rowEnd = 0; // one past the last row holding a cell
    // Starts at the limit so that the first cell lowers it; GatherSheet sets it to 0 when there is
    // no cell.
    int colBegin = XlsWorkbookStream::MaxCols;
    int colEnd = 0;
};

// Packs a number into a 32-bit RK value, or answers false when it needs a full NUMBER record. The
// two low bits tell the form: 2 marks an integer, 1 a value stored times 100. So 5 becomes 5 * 4 +
// 2 = 22, and 1.25 becomes 125 * 4 + 3 = 503.
bool EncodeRk(double value, std::uint32_t& rk)
{
    constexpr double Limit = 536870912.0; // 2^29: an RK integer has 30 bits
    if (std::floor(value) == value && std::fabs(value) < Limit)
    {
        rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) << 2) | 0x2;
        return true;
    }
    const double hundred = value * 100.0;
    // The product can round to a whole number although the value is no exact hundredth, so
    // dividing back must give the same double.
    if (std::floor(hundred) == hundred && std::fabs(hundred) < Limit && hundred / 100.0 == value)
    {
        rk = (static_cast<std::uint32_t>(static_cast<std::int32_t>(hundred)) << 2) | 0x3;
        return true;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // This form keeps only the upper 30 bits of the double, so the lower 34 must be zero. That
    // also leaves both form bits clear after the shift.
    if ((bits & 0x3FFFFFFFFull) != 0)
        return false;
    rk = static_cast<std::uint32_t>(bits >> 32);
    return true;
}

bool Fault(QString& fault, const QString& why)
{
    fault = why;
    return false;
}

// The writers cast rows and columns to 16 bits without a check of their own, so sizes and merges
// beyond the limits have to fail here. Positions count from 1, hence a line equal to the limit
// still fits.
bool CheckSizesAndMerges(const Worksheet& sheet, QString& fault)
{
    if (sheet.RowHeights().LastCustom() > XlsWorkbookStream::MaxRows ||
        sheet.ColWidths().LastCustom() > XlsWorkbookStream::MaxCols)
        return Fault(
            fault, QStringLiteral("sheet \"%1\" sizes lines beyond the format's limits").arg(sheet.Label()));
    for (const CellRange& merge : sheet.Merges().All())
    {
        if (merge.lastRow > XlsWorkbookStream::MaxRows || merge.lastCol > XlsWorkbookStream::MaxCols)
            return Fault(
                fault,
                QStringLiteral("sheet \"%1\" merges cells beyond the format's limits").arg(sheet.Label()));
    }
    return true;
}

// As much of a text as a cell of the file holds; a character is never cut in two.
QString CutToCell(const QString& text)
{
    // Needs a text longer than MaxCellText, so that the place looked at exists. If the last unit
    // kept is the first half of a surrogate pair, the result is one unit shorter.
    int kept = XlsWorkbookStream::MaxCellText;
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept);
}

// Appends one row's cells to the sheet, registering their styles and texts on the way, and widens
// the extent. On failure the reason is in the report and the sheet stays partly filled.
bool GatherRow(const Worksheet& sheet, int row, XlsStyleTable& styles, SharedStringTable& strings,
               XlsSheet& out, XlsExportReport& report)
{
    QString& fault = report.fault;
    const std::vector<SheetCell>& cells = sheet.Cells().Row(row);
    for (int col = 1; col <= static_cast<int>(cells.size()); ++col)
    {
        const SheetCell& cell = cells[col - 1];
        if (cell.IsBlank())
            continue;
        // Tested after blank cells are skipped, so blank storage beyond the limits does not stop
        // an export.
        if (row > XlsWorkbookStream::MaxRows || col > XlsWorkbookStream::MaxCols)
            return Fault(fault, QStringLiteral("sheet \"%1\" holds cells beyond %2 rows or %3 columns")
                                    .arg(sheet.Label())
                                    .arg(XlsWorkbookStream::MaxRows)
                                    .arg(XlsWorkbookStream::MaxCols));
        int sst = -1;
        if (cell.kind == CellKind::Text && cell.text.size() > XlsWorkbookStream::MaxCellText)
        {
            report.cutCells << out.cellNamePrefix + CellName(col, row);
            sst = strings.Add(CutToCell(cell.text));
        }
        else if (cell.kind == CellKind::Text)
            sst = strings.Add(cell.text);
        out.cells.push_back(XlsCell{row - 1, col - 1, styles.XfFor(cell.style), cell.kind, sst, cell.number});
        // Rows arrive in ascending order, so the latest one is the maximum; counted from 1, it is
        // already one past the zero-based row.
        out.rowEnd = row;
        // Cells in B and D give colBegin 1 and colEnd 4: zero-based first column, one past the
        // last.
        out.colBegin = std::min(out.colBegin, col - 1);
        out.colEnd = std::max(out.colEnd, col);
    }
    return true;
}

bool GatherSheet(const Worksheet& sheet, XlsStyleTable& styles, SharedStringTable& strings, XlsSheet& out,
                 XlsExportReport& report)
{
    out.sheet = &sheet;
    if (!CheckSizesAndMerges(sheet, report.fault))
        return false;
    for (int row = 1; row <= sheet.Cells().StoredRows(); ++row)
    {
        if (!GatherRow(sheet, row, styles, strings, out, report))
            return false;
    }
    // Without cells the start would still be MaxCols, beyond an end of 0.
    if (out.cells.empty())
        out.colBegin = 0;
    return true;
}

// Opens a substream: 0x0005 for the workbook globals, 0x0010 for a worksheet. Each one is closed
// by WriteEof.
void WriteBof(BiffWriter& writer, std::uint16_t kind)
{
    writer.Begin(BofRecord);
    writer.U16(0x0600); // BIFF8
    writer.U16(kind);
    writer.U16(0x0DBB); // build
    writer.U16(0x07CC); // year
    writer.U32(0);      // file history
    writer.U32(0x0006); // lowest version that wrote it
    writer.End();
}

void WriteEof(BiffWriter& writer)
{
    writer.Begin(EofRecord);
    writer.End();
}

// The globals up to the sheet list; answers where each sheet's offset is to be written.
std::vector<int> WriteGlobals(BiffWriter& writer, const Workbook& workbook, const XlsStyleTable& styles,
                              const SharedStringTable& strings)
{
    WriteBof(writer, 0x0005);
    writer.Begin(CodepageRecord);
    writer.U16(1200); // UTF-16
    writer.End();
    writer.Begin(Window1Record);
    for (std::uint16_t value : {0, 0, 0x4000, 0x2000, 0x0038})
        writer.U16(value);
    // Must name the same sheet that gets the selected flags in WriteWindow2; Build takes both from
    // CurrentIndex().
    writer.U16(static_cast<std::uint16_t>(workbook.CurrentIndex()));
    writer.U16(0);
    writer.U16(1);
    writer.U16(0x0258);
    writer.End();
    writer.Begin(DateModeRecord);
    writer.U16(0); // dates count from 1900
    writer.End();
    styles.Write(writer);
    std::vector<int> offsets;
    for (int i = 0; i < workbook.SheetCount(); ++i)
    {
        writer.Begin(BoundSheetRecord);
        // Taken right after Begin, this is the place of the four zero bytes that follow. Build
        // overwrites them once it knows where the sheet starts.
        offsets.push_back(writer.Position());
        writer.U32(0);
        writer.U8(0); // visible
        writer.U8(0); // worksheet
        writer.ShortString(workbook.Sheet(i).Label());
        writer.End();
    }
    strings.Write(writer);
    WriteEof(writer);
    return offsets;
}

// Column width in 1/256 of a character: 68 pixels are (68 - 5) / 7 = 9 characters, so 2304.
// Columns narrower than the padding give 0, and the cap of 255 characters keeps the result within
// 16 bits.
std::uint16_t ColumnUnits(int pixels)
{
    const double characters = std::max(0, pixels - ColumnPadding) / double(DigitWidth);
    return static_cast<std::uint16_t>(std::min(255.0 * 256.0, std::round(characters * 256.0)));
}

// Row height in twips: 20 pixels give 300. Heights from 547 pixels up end at 8192, and a height of
// 0 becomes 2.
std::uint16_t RowTwips(int pixels)
{
    return static_cast<std::uint16_t>(std::clamp(pixels * TwipsPerPixel, 2, 8192));
}

// Writes the default width in whole characters, then one COLINFO for each run of adjacent custom
// columns of equal width. Columns 2 to 4 at 100 pixels become a single record for 1 to 3.
void WriteColumnInfo(BiffWriter& writer, const AxisSizes& widths)
{
    writer.Begin(DefColWidthRecord);
    writer.U16(static_cast<std::uint16_t>((widths.DefaultSize() - ColumnPadding) / DigitWidth));
    writer.End();
    for (int col = 1; col <= widths.LastCustom(); ++col)
    {
        if (!widths.IsCustom(col))
            continue;
        int last = col;
        while (last < widths.LastCustom() && widths.IsCustom(last + 1) &&
               widths.Size(last + 1) == widths.Size(col))
            ++last;
        writer.Begin(ColInfoRecord);
        writer.U16(static_cast<std::uint16_t>(col - 1));
        writer.U16(static_cast<std::uint16_t>(last - 1));
        writer.U16(ColumnUnits(widths.Size(col)));
        writer.U16(XlsStyleTable::DefaultCellXf);
        writer.U16(0);
        writer.U16(0);
        writer.End();
        // The loop's own increment then moves to the first column after the run.
        col = last;
    }
}

void WriteDimensions(BiffWriter& writer, const XlsSheet& sheet)
{
    writer.Begin(DimensionsRecord);
    // The cells are in row order, so the first one has the lowest row. A sheet without cells gets
    // an extent of zeros.
    writer.U32(sheet.cells.empty() ? 0 : static_cast<std::uint32_t>(sheet.cells.front().row));
    writer.U32(static_cast<std::uint32_t>(sheet.rowEnd));
    writer.U16(static_cast<std::uint16_t>(sheet.colBegin));
    writer.U16(static_cast<std::uint16_t>(sheet.colEnd));
    writer.U16(0);
    writer.End();
}

// Takes a zero-based row and column extent, while the sizes count from 1, hence row + 1 in the
// lookups.
void WriteRowRecord(BiffWriter& writer, const AxisSizes& heights, int row, int colBegin, int colEnd)
{
    const bool custom = heights.IsCustom(row + 1);
    writer.Begin(RowRecord);
    writer.U16(static_cast<std::uint16_t>(row));
    writer.U16(static_cast<std::uint16_t>(colBegin));
    writer.U16(static_cast<std::uint16_t>(colEnd));
    writer.U16(RowTwips(heights.Size(row + 1)));
    writer.U16(0);
    writer.U16(0);
    writer.U16(custom ? 0x0140 : 0x0100); // height set by hand; the reserved bit is set
    writer.U16(XlsStyleTable::DefaultCellXf);
    writer.End();
}

void WriteValueCell(BiffWriter& writer, const XlsCell& cell)
{
    std::uint32_t rk = 0;
    const bool isText = cell.kind == CellKind::Text;
    // The record type has to be known before Begin, so the packing is tried first; rk holds a
    // value only when this is true.
    const bool isRk = !isText && EncodeRk(cell.number, rk);
    writer.Begin(isText ? LabelSstRecord : (isRk ? RkRecord : NumberRecord));
    writer.U16(static_cast<std::uint16_t>(cell.row));
    writer.U16(static_cast<std::uint16_t>(cell.col));
    writer.U16(cell.xf);
    if (isText)
        writer.U32(static_cast<std::uint32_t>(cell.sst));
    else if (isRk)
        writer.U32(rk);
    else
        writer.F64(cell.number);
    writer.End();
}

// Formatted empty cells next to each other in a row go into one MULBLANK.
void WriteBlankRun(BiffWriter& writer, const XlsCell* first, const XlsCell* last)
{
    // A single cell is written as row, column, format. A run has all its formats between the first
    // and last column: C to E gives 2, three formats, 4.
    writer.Begin(first == last ? BlankRecord : MulBlankRecord);
    writer.U16(static_cast<std::uint16_t>(first->row));
    writer.U16(static_cast<std::uint16_t>(first->col));
    for (const XlsCell* cell = first; cell <= last; ++cell)
        writer.U16(cell->xf);
    if (first != last)
        writer.U16(static_cast<std::uint16_t>(last->col));
    writer.End();
}

void WriteCells(BiffWriter& writer, const XlsCell* begin, const XlsCell* end)
{
    for (const XlsCell* cell = begin; cell != end; ++cell)
    {
        if (cell->kind != CellKind::Empty)
        {
            WriteValueCell(writer, *cell);
            continue;
        }
        // The run stops at a cell with a value, at another row or at a gap in the columns, because
        // MULBLANK has one row and needs a format for each column it spans.
        const XlsCell* last = cell;
        while (last + 1 != end && last[1].kind == CellKind::Empty && last[1].row == cell->row &&
               last[1].col == last->col + 1)
            ++last;
        WriteBlankRun(writer, cell, last);
        cell = last;
    }
}

// Rows in blocks of 32: the ROW records of a block, then its cells.
void WriteRows(BiffWriter& writer, const XlsSheet& sheet)
{
    const AxisSizes& heights = sheet.sheet->RowHeights();
    // Rows below the last cell still count when they have a custom height, up to the format's
    // limit. With 40 rows the blocks are 0 to 31 and 32 to 39.
    const int rowCount = std::max(sheet.rowEnd, std::min(heights.LastCustom(), XlsWorkbookStream::MaxRows));
    // Moves forward only, across all blocks; a cell out of row order would halt it, and the cells
    // from there on would not be written.
    auto next = sheet.cells.begin();
    for (int blockStart = 0; blockStart < rowCount; blockStart += RowsPerBlock)
    {
        const int blockEnd = std::min(rowCount, blockStart + RowsPerBlock);
        const auto blockCells = next;
        for (int row = blockStart; row < blockEnd; ++row)
        {
            const auto rowCells = next;
            while (next != sheet.cells.end() && next->row == row)
                ++next;
            // A row with neither cells nor a custom height gets no record and so takes the sheet's
            // default height.
            if (rowCells != next || heights.IsCustom(row + 1))
                WriteRowRecord(writer, heights, row, rowCells != next ? rowCells->col : 0,
                               rowCells != next ? (next - 1)->col + 1 : 0);
        }
        // Pointers come from offsets because next may be the end, which must not be dereferenced.
        // A block of empty rows passes an empty range.
        WriteCells(writer, sheet.cells.data() + (blockCells - sheet.cells.begin()),
                   sheet.cells.data() + (next - sheet.cells.begin()));
    }
}

void WriteWindow2(BiffWriter& writer, const Worksheet& sheet, bool current)
{
    std::uint16_t flags = 0x0004 | 0x0010 | 0x0020 | 0x0080; // headers, zeros, default colour, outline
    if (sheet.ShowsGridLines())
        flags |= 0x0002;
    // Build passes true for one sheet only. With grid lines its flags come to 0x06B6.
    if (current)
        flags |= 0x0200 | 0x0400; // selected, shown
    writer.Begin(Window2Record);
    writer.U16(flags);
    writer.U16(0);
    writer.U16(0);
    writer.U16(64); // header colour: automatic
    for (int i = 0; i < 5; ++i)
        writer.U16(0);
    writer.End();
}

// Splits the merges over as many records as they need: 2000 merges make one of 1026 and one of
// 974, and none make no record. The ranges include their last row and column, so all four bounds
// just drop by 1.
void WriteMerges(BiffWriter& writer, const MergeMap& merges)
{
    const std::vector<CellRange>& all = merges.All();
    for (std::size_t first = 0; first < all.size(); first += MergesPerRecord)
    {
        const std::size_t last = std::min(all.size(), first + MergesPerRecord);
        writer.Begin(MergeCellsRecord);
        writer.U16(static_cast<std::uint16_t>(last - first));
        for (std::size_t i = first; i < last; ++i)
        {
            writer.U16(static_cast<std::uint16_t>(all[i].firstRow - 1));
            writer.U16(static_cast<std::uint16_t>(all[i].lastRow - 1));
            writer.U16(static_cast<std::uint16_t>(all[i].firstCol - 1));
            writer.U16(static_cast<std::uint16_t>(all[i].lastCol - 1));
        }
        writer.End();
    }
}

// Writes one complete substream. The order of the calls is the order of the records in the file:
// column widths and extent come before the rows, window settings and merges after them.
void WriteSheet(BiffWriter& writer, const XlsSheet& sheet, bool current)
{
    WriteBof(writer, 0x0010);
    writer.Begin(DefaultRowHeightRecord);
    writer.U16(0);
    writer.U16(RowTwips(sheet.sheet->RowHeights().DefaultSize()));
    writer.End();
    WriteColumnInfo(writer, sheet.sheet->ColWidths());
    WriteDimensions(writer, sheet);
    WriteRows(writer, sheet);
    WriteWindow2(writer, *sheet.sheet, current);
    WriteMerges(writer, sheet.sheet->Merges());
    WriteEof(writer);
}

} // namespace

// Answers false with the reason in report.fault and leaves stream as it was, since it is cleared
// only after all sheets are gathered. Names of cut cells may already be in the report by then.
bool XlsWorkbookStream::Build(const Workbook& workbook, QByteArray& stream, XlsExportReport& report)
{
    XlsStyleTable styles(workbook);
    SharedStringTable strings;
    std::vector<XlsSheet> sheets(static_cast<std::size_t>(workbook.SheetCount()));
    for (int i = 0; i < workbook.SheetCount(); ++i)
    {
        // A lone sheet needs no label before its cell names, so its prefix stays empty.
        if (workbook.SheetCount() > 1)
            sheets[i].cellNamePrefix = workbook.Sheet(i).Label() + QLatin1Char('!');
        if (!GatherSheet(workbook.Sheet(i), styles, strings, sheets[i], report))
            return false;
    }
    std::size_t cellCount = 0;
    for (const XlsSheet& sheet : sheets)
        cellCount += sheet.cells.size();
    stream.clear();
    // A rough estimate that only saves reallocations: 16 bytes a cell plus 64 KiB, capped at 1 GiB
    // so that it fits an int.
    stream.reserve(static_cast<int>(std::min<std::size_t>(cellCount * 16 + 65536, 1u << 30)));
    BiffWriter writer(stream);
    const std::vector<int> offsets = WriteGlobals(writer, workbook, styles, strings);
    for (int i = 0; i < workbook.SheetCount(); ++i)
    {
        // Must come before WriteSheet, while the position is still that of the sheet's BOF, which
        // the offset in the globals has to point to.
        writer.PatchU32(offsets[i], static_cast<std::uint32_t>(writer.Position()));
        WriteSheet(writer, sheets[i], i == workbook.CurrentIndex());
    }
    return true;
}

} // namespace oxsheet
