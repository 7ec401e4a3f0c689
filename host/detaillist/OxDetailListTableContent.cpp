/*
 * Stores the cells of a generated table compactly and expands them into full records when asked.
 * Styles are added first, then cells are appended with the index of their style. A cell records
 * only where its text begins in the common block, the end being the start of the next cell's text,
 * so cells and texts must grow together and in the same order. Save writes flat JSON arrays, and
 * Load sends them through the checks of AddCell into a new object that replaces this one only on
 * success.
 */
#include "OxDetailListTableContent.h"

#include "OxDetailListJsonReader.h"
#include "StringUtil.h"

#include <algorithm>
#include <limits>

namespace ox
{

namespace
{
constexpr int FormatVersion = 1;
// The numbers per cell in the order Save appends them: textBegin, firstRow, rowSpan, firstColumn,
// lastColumn, style.
constexpr Json::ArrayIndex CellFields = 6;
// Must equal the length of the list StyleNumbers returns, since LoadStyles indexes that list up to
// this bound.
constexpr Json::ArrayIndex StyleFields = 9;

// Save and LoadStyles both go through this list, so its order is the storage format: reordering it
// would misread stored tables. The pointers are valid as long as `s` is.
std::vector<int*> StyleNumbers(OxDetailListCellStyle& s)
{
    return {&s.valueType,    &s.rowKind,      &s.sourceKind,   &s.layoutValue1, &s.alignment,
            &s.layoutValue2, &s.layoutValue3, &s.layoutValue4, &s.layoutValue5};
}

// Plain ASCII text (the numbers) widened into `wide` in place, keeping the room it already has;
// false at the first other byte, with `wide` left to be written anew.
bool WidenedAscii(std::string_view text, std::wstring& wide)
{
    wide.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            return false;
        wide[i] = static_cast<wchar_t>(byte);
    }
    return true;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For E4 B8 AD, E4 & C0 is
// C0, a start, while B8 & C0 is 80, a continuation.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::uint16_t OxDetailListTableContent::AddStyle(const OxDetailListCellStyle& style)
{
    const auto found = std::find(m_styles.begin(), m_styles.end(), style);
    if (found != m_styles.end())
        return static_cast<std::uint16_t>(found - m_styles.begin());
    // Styles come from a template's cells, far fewer than this; beyond it cells share the last.
    if (m_styles.size() > std::numeric_limits<std::uint16_t>::max())
        return std::numeric_limits<std::uint16_t>::max();
    m_styles.push_back(style);
    return static_cast<std::uint16_t>(m_styles.size() - 1);
}

// The style must have been added before. Rows are kept as first row and span: rows 3 to 5 become
// firstRow 3 and rowSpan 2.
bool OxDetailListTableContent::AddCell(const std::string& utf8Text, int firstRow, int lastRow,
                                       int firstColumn, int lastColumn, std::uint16_t style)
{
    // The limits are those of the fields in Cell: 16 bits for span, columns and style, 32 bits for
    // the text offset. Checking them first keeps the casts below from cutting anything off.
    if (firstRow < 1 || lastRow < firstRow || lastRow - firstRow > MaxRowSpan || firstColumn < 1 ||
        lastColumn < firstColumn || lastColumn > MaxColumn || style >= m_styles.size() ||
        m_texts.size() + utf8Text.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    // Must come before the text is appended, as the present size of the block is where this text
    // begins.
    m_cells.push_back(
        {static_cast<std::uint32_t>(m_texts.size()), firstRow, static_cast<std::uint16_t>(lastRow - firstRow),
         static_cast<std::uint16_t>(firstColumn), static_cast<std::uint16_t>(lastColumn), style});
    m_texts += utf8Text;
    // The counts are the furthest row and column reached. They are not saved; loading through
    // AddCell builds them again.
    m_rowCount = std::max(m_rowCount, lastRow);
    m_columnCount = std::max(m_columnCount, lastColumn);
    return true;
}

void OxDetailListTableContent::Compact()
{
    m_texts.shrink_to_fit();
    m_cells.shrink_to_fit();
    m_styles.shrink_to_fit();
    m_columnWidths.shrink_to_fit();
}

// With the texts "No.Name" and cells beginning at 0 and 3, cell 0 ends at 3 and the last cell at
// the size of the block, 7.
std::size_t OxDetailListTableContent::TextEnd(std::size_t index) const
{
    return index + 1 < m_cells.size() ? m_cells[index + 1].textBegin : m_texts.size();
}

std::string_view OxDetailListTableContent::GetCellText(int index) const
{
    // The index is not checked here; GetCellInfo checks it before calling.
    const std::size_t i = static_cast<std::size_t>(index);
    return std::string_view(m_texts).substr(m_cells[i].textBegin, TextEnd(i) - m_cells[i].textBegin);
}

bool OxDetailListTableContent::GetCellInfo(int index, OxDetailListTableCellInfo& cell) const
{
    if (index < 0 || index >= GetCellCount())
        return false;
    const Cell& stored = m_cells[static_cast<std::size_t>(index)];
    const std::string_view utf8 = GetCellText(index);
    // The quick way serves plain ASCII; at the first other byte the whole text is converted again
    // from UTF-8.
    if (!WidenedAscii(utf8, cell.text))
        cell.text = tolv::StringUtil::ToWString(utf8);
    cell.firstRow = stored.firstRow;
    cell.lastRow = stored.firstRow + stored.rowSpan;
    cell.firstColumn = stored.firstColumn;
    cell.lastColumn = stored.lastColumn;
    m_styles[stored.style].ApplyTo(cell);
    return true;
}

void OxDetailListTableContent::Save(Json::Value& data) const
{
    data = Json::Value(Json::objectValue);
    data["version"] = FormatVersion;
    data["texts"] = m_texts;
    Json::Value cells(Json::arrayValue);
    for (const Cell& cell : m_cells)
    {
        cells.append(Json::UInt(cell.textBegin));
        cells.append(cell.firstRow);
        cells.append(cell.rowSpan);
        cells.append(cell.firstColumn);
        cells.append(cell.lastColumn);
        cells.append(cell.style);
    }
    data["cells"] = cells;
    Json::Value styles(Json::arrayValue);
    // Taken by value because StyleNumbers needs a style it may hand out writable pointers to.
    for (OxDetailListCellStyle style : m_styles)
    {
        Json::Value numbers(Json::arrayValue);
        for (const int* field : StyleNumbers(style))
            numbers.append(*field);
        styles.append(numbers);
    }
    data["styles"] = styles;
    Json::Value widths(Json::arrayValue);
    for (double width : m_columnWidths)
        widths.append(width);
    data["columnWidths"] = widths;
}

bool OxDetailListTableContent::LoadStyles(OxDetailListJsonReader& reader, const Json::Value& data)
{
    const Json::Value* styles = reader.Array(data, "styles");
    if (!styles)
        return false;
    for (const Json::Value& style : *styles)
    {
        OxDetailListCellStyle read;
        std::vector<int*> fields = StyleNumbers(read);
        // The length is checked before the loop indexes both the JSON list and the fields.
        if (!style.isArray() || style.size() != StyleFields)
            return reader.Fail("a cell style is not the list of its numbers");
        for (Json::ArrayIndex i = 0; i < StyleFields; ++i)
        {
            if (!style[i].isInt())
                return reader.Fail("a cell style holds something that is not an integer");
            *fields[i] = style[i].asInt();
        }
        // Appended as it stands rather than through AddStyle: merging equal styles would shift the
        // indexes the stored cells refer to.
        m_styles.push_back(read);
    }
    return true;
}

bool OxDetailListTableContent::LoadColumnWidths(OxDetailListJsonReader& reader, const Json::Value& data)
{
    const Json::Value* widths = reader.Array(data, "columnWidths");
    if (!widths)
        return false;
    for (const Json::Value& width : *widths)
    {
        // Whole numbers pass as well as fractions; asDouble converts both.
        if (!width.isNumeric())
            return reader.Fail("a column width is not a number");
        m_columnWidths.push_back(width.asDouble());
    }
    return true;
}

// Needs the styles loaded already, because AddCell refuses a style index that does not exist yet.
bool OxDetailListTableContent::LoadCells(OxDetailListJsonReader& reader, const Json::Value& data)
{
    if (!data.isMember("texts") || !data["texts"].isString())
        return reader.Fail("the cell texts are missing");
    const std::string texts = data["texts"].asString();
    const Json::Value* cells = reader.Array(data, "cells");
    if (!cells)
        return false;
    if (cells->size() % CellFields != 0)
        return reader.Fail("the cell list is cut short");
    // All numbers are checked and copied first, since each cell also looks at the start of the
    // next one.
    std::vector<std::int64_t> numbers;
    for (const Json::Value& number : *cells)
    {
        if (!number.isInt64())
            return reader.Fail("the cell list holds something that is not an integer");
        numbers.push_back(number.asInt64());
    }
    for (std::size_t i = 0; i < numbers.size(); i += CellFields)
    {
        const std::int64_t* n = &numbers[i];
        // The last cell takes the rest of the block, so the cells together cover it without a gap.
        const std::int64_t end = i + CellFields < numbers.size() ? numbers[i + CellFields]
                                                                 : static_cast<std::int64_t>(texts.size());
        // Keeps the five numbers after the text offset within what the casts to int below can
        // hold.
        const bool placeFits = std::all_of(
            n + 1, n + CellFields,
            [](std::int64_t v) { return v >= 0 && v <= std::numeric_limits<std::int32_t>::max(); });
        // Each text starts where the previous one ends, on the start of a character.
        const bool textFits = n[0] == static_cast<std::int64_t>(m_texts.size()) && end >= n[0] &&
                              end <= static_cast<std::int64_t>(texts.size()) &&
                              (n[0] == end || !IsContinuationByte(texts[static_cast<std::size_t>(n[0])]));
        // The style is compared with 0xFFFF before its cast: 65536 would otherwise become 0 and
        // pass as the first style. The message counts cells from 1, so i = 12 is reported as cell
        // 3.
        if (!placeFits || !textFits || n[5] > 0xFFFF ||
            !AddCell(texts.substr(static_cast<std::size_t>(n[0]), static_cast<std::size_t>(end - n[0])),
                     static_cast<int>(n[1]), static_cast<int>(n[1] + n[2]), static_cast<int>(n[3]),
                     static_cast<int>(n[4]), static_cast<std::uint16_t>(n[5])))
            return reader.Fail("cell " + std::to_string(i / CellFields + 1) + " is damaged");
    }
    return true;
}

bool OxDetailListTableContent::Load(const Json::Value& data, std::wstring& errorMessage)
{
    OxDetailListJsonReader reader;
    OxDetailListTableContent loaded;
    int version = 0;
    if (reader.ReadInt(data, "version", version) && version != FormatVersion)
        reader.Fail("unknown detail-list table format " + std::to_string(version));
    // Styles are read before cells, which refer to them; a wrong version stops the load before any
    // of the lists is read.
    if (!reader.IsOk() || !loaded.LoadStyles(reader, data) || !loaded.LoadColumnWidths(reader, data) ||
        !loaded.LoadCells(reader, data))
    {
        errorMessage = L"明细表数据有误：" + reader.GetError();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

} // namespace ox
