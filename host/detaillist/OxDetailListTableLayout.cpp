/*
 * Turns built rows into placed, styled text cells and measures them for the column widths.
 * AddHeadCells goes first, because it moves m_nextRow below the head cells; AddRows then uses one
 * sheet row per built row, and AddTotalRow adds the last one. A cell's text depends on its
 * column's role, and every cell passes through Place, which hands it to the content and records
 * its width units. Finish comes last: it turns those units into pixels and compacts the content.
 */
#include "OxDetailListTableLayout.h"

#include "OxDetailListNumberFormat.h"
#include "OxDetailListTableContent.h"
#include "OxDetailListTextPool.h"
#include "OxDetailListWarnings.h"
#include "StringUtil.h"

#include <algorithm>
#include <cmath>

namespace ox
{

namespace
{
// A narrow character is two units, a wide one three: digits and capitals of the sheet's font take
// about 10 pixels, CJK characters about 15.
constexpr double PixelsPerUnit = 5.0;
constexpr double PaddingPixels = 16.0;
// Takes effect up to four units: two digits give 4 * 5 + 16 = 36 pixels, which is raised to 40.
constexpr double MinimumWidth = 40.0;
// Joined to UTF-8 text and measured as such, so the literal has to be compiled as UTF-8.
constexpr const char* SubtotalWord = "小计";

// Narrow (ASCII) characters count two units, every other character three.
std::size_t WidthUnits(const std::string& utf8)
{
    // Works on bytes without decoding: a lead byte adds three and continuation bytes (10xxxxxx)
    // add nothing, so "1F 小计" has 3 * 2 + 2 * 3 = 12 units.
    std::size_t units = 0;
    for (const char c : utf8)
    {
        // Where char is signed, a byte such as 0xE5 would be negative and pass for ASCII without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            units += 2;
        else if ((byte & 0xC0) != 0x80)
            units += 3;
    }
    return units;
}

// A number may stand in a column whose type is not numeric; it is then formatted as an integer.
OxDetailListValueStorageType NumberFormatOf(OxDetailListValueStorageType columnType)
{
    return OxDetailListValueStorageTypes::IsNumeric(columnType) ? columnType
                                                                : OxDetailListValueStorageTypes::Integer;
}
} // namespace

OxDetailListTableLayout::OxDetailListTableLayout(OxDetailListTextPool& texts,
                                                 OxDetailListTableContent& content,
                                                 OxDetailListWarnings& warnings)
    : m_texts(texts), m_content(content), m_warnings(warnings)
{
}

bool OxDetailListTableLayout::IsShown(const OxDetailListDisplayCellInfo& cell)
{
    // The column limit also bounds m_widthUnits, which Place grows to lastColumn. The row order is
    // tested before the subtraction, so the difference cannot overflow.
    return cell.firstRow >= 1 && cell.lastRow >= cell.firstRow && cell.firstColumn >= 1 &&
           cell.lastColumn >= cell.firstColumn && cell.lastColumn <= OxDetailListTableContent::MaxColumn &&
           cell.lastRow - cell.firstRow <= OxDetailListTableContent::MaxRowSpan;
}

// The row kind is an argument because subtotal rows reuse the column's template cell under another
// row kind.
std::uint16_t OxDetailListTableLayout::StyleOf(const OxDetailListDisplayCellInfo& cell, int rowKind)
{
    OxDetailListCellStyle style;
    style.valueType = cell.valueType;
    style.rowKind = rowKind;
    style.sourceKind = cell.sourceKind;
    style.layoutValue1 = cell.layoutValue1;
    style.alignment = cell.alignment;
    style.layoutValue2 = cell.layoutValue2;
    style.layoutValue3 = cell.layoutValue3;
    style.layoutValue4 = cell.layoutValue4;
    style.layoutValue5 = cell.layoutValue5;
    return m_content.AddStyle(style);
}

// Only the columns are taken from the template cell; the caller decides the rows, since body and
// total cells move down to m_nextRow.
void OxDetailListTableLayout::Place(const std::string& text, int firstRow, int lastRow,
                                    const OxDetailListDisplayCellInfo& cell, std::uint16_t style)
{
    if (!m_content.AddCell(text, firstRow, lastRow, cell.firstColumn, cell.lastColumn, style))
        return;
    const auto column = static_cast<std::size_t>(cell.lastColumn);
    // Spanning cells grow the list too, so their columns have an entry, at 0 units until a
    // single-column text is measured.
    if (m_widthUnits.size() < column)
        m_widthUnits.resize(column, 0);
    // A text across several columns does not tell how wide one of them must be, so it is not
    // measured.
    if (cell.firstColumn == cell.lastColumn)
        m_widthUnits[column - 1] = std::max(m_widthUnits[column - 1], WidthUnits(text));
}

void OxDetailListTableLayout::AddHeadCells(const std::vector<OxDetailListDisplayCellInfo>& cells,
                                           const std::wstring& tableName)
{
    const std::string name = tolv::StringUtil::ToString(tableName);
    for (const OxDetailListDisplayCellInfo& cell : cells)
    {
        // Title and header rows stand at the top; a cell far below is damaged data.
        if (!IsShown(cell) || cell.lastRow > MaxHeadRow)
            continue;
        const bool showsName = cell.sourceKind == OxDetailListSourceKinds::KeyValue &&
                               cell.key == OxDetailListDisplayCellInfo::TableNameKey;
        Place(showsName ? name : tolv::StringUtil::ToString(cell.text), cell.firstRow, cell.lastRow, cell,
              StyleOf(cell, cell.rowKind));
        // The lowest head cell decides: cells ending in rows 1 and 3 let the data start in row 4.
        // Skipped cells do not count.
        m_nextRow = std::max(m_nextRow, cell.lastRow + 1);
    }
}

std::string OxDetailListTableLayout::ValueText(const OxDetailListValue& value,
                                               OxDetailListValueStorageType type)
{
    if (value.kind == OxDetailListValue::Number)
        return NumberText(value.number, type);
    if (value.kind == OxDetailListValue::Text)
        return m_texts.GetUtf8(value.text);
    return std::string();
}

// A sum that met no number shows as blank, not as 0.
std::string OxDetailListTableLayout::SumText(const OxDetailListRowBuilder::Sum& sum,
                                             OxDetailListValueStorageType type)
{
    return sum.hasNumber ? NumberText(sum.value, type) : std::string();
}

std::string OxDetailListTableLayout::NumberText(double value, OxDetailListValueStorageType type)
{
    if (std::isfinite(value))
        return OxDetailListNumberFormat::Format(value, NumberFormatOf(type));
    m_warnings.Add(L"a sum is beyond the largest number and shows as " +
                   tolv::StringUtil::ToWString(NotFiniteText));
    return NotFiniteText;
}

// The role also decides what slot means: an index into the row's sums or into its values.
std::string OxDetailListTableLayout::DataText(const OxDetailListColumn& column,
                                              const OxDetailListRowBuilder& rows,
                                              const OxDetailListRowBuilder::Row& row,
                                              std::uint64_t serialNumber)
{
    switch (column.role)
    {
    case OxDetailListColumn::Role::Literal:
        return tolv::StringUtil::ToString(column.cell.text);
    case OxDetailListColumn::Role::SerialNumber:
        return std::to_string(serialNumber);
    case OxDetailListColumn::Role::Count:
        return std::to_string(row.count);
    case OxDetailListColumn::Role::Sum:
        return SumText(rows.GetSum(row, column.slot), column.cell.valueType);
    case OxDetailListColumn::Role::Value:
        return ValueText(rows.GetValue(row, column.slot), column.cell.valueType);
    }
    return std::string();
}

std::string OxDetailListTableLayout::SubtotalText(const OxDetailListColumn& column,
                                                  const OxDetailListRowBuilder& rows,
                                                  const OxDetailListRowBuilder::Row& row)
{
    switch (column.role)
    {
    case OxDetailListColumn::Role::Count:
        return std::to_string(row.count);
    case OxDetailListColumn::Role::Sum:
        return SumText(rows.GetSum(row, column.slot), column.cell.valueType);
    case OxDetailListColumn::Role::Value:
        // Only the value column that is ordered by at this row's level carries the label; the
        // other value columns stay blank.
        if (column.slot == rows.GetPlan().orderSlots[row.level])
        {
            // "1F 小计"; a run of empty values is closed by "小计" alone.
            const std::string value = ValueText(rows.GetLevelValue(row), column.cell.valueType);
            return value.empty() ? SubtotalWord : value + " " + SubtotalWord;
        }
        return std::string();
    default:
        return std::string();
    }
}

void OxDetailListTableLayout::AddRows(const std::vector<OxDetailListColumn>& columns,
                                      const OxDetailListRowBuilder& rows)
{
    // Made once per column and in the same order, so that styles[c] belongs to columns[c] for all
    // rows below.
    std::vector<ColumnStyles> styles;
    for (const OxDetailListColumn& column : columns)
        styles.push_back(
            {StyleOf(column.cell, column.cell.rowKind), StyleOf(column.cell, OxDetailListRowKinds::Total)});
    std::uint64_t serialNumber = 0;
    for (const OxDetailListRowBuilder::Row& row : rows.GetRows())
    {
        // Subtotal rows take no number: data, data, subtotal, data are counted 1, 2, blank, 3.
        if (!row.isSubtotal)
            ++serialNumber;
        for (std::size_t c = 0; c < columns.size(); ++c)
        {
            const std::string text = row.isSubtotal ? SubtotalText(columns[c], rows, row)
                                                    : DataText(columns[c], rows, row, serialNumber);
            Place(text, m_nextRow, m_nextRow, columns[c].cell,
                  row.isSubtotal ? styles[c].subtotal : styles[c].data);
        }
        ++m_nextRow;
    }
}

void OxDetailListTableLayout::AddTotalRow(const std::vector<OxDetailListColumn>& cells,
                                          const OxDetailListRowBuilder& rows)
{
    // Without total cells no row is used up.
    if (cells.empty())
        return;
    for (const OxDetailListColumn& total : cells)
    {
        // Stays empty for the roles not named below; the cell is placed all the same and keeps its
        // style.
        std::string text;
        if (total.role == OxDetailListColumn::Role::Literal)
            text = tolv::StringUtil::ToString(total.cell.text);
        else if (total.role == OxDetailListColumn::Role::Count)
            text = std::to_string(rows.GetTotalCount());
        else if (total.role == OxDetailListColumn::Role::Sum)
            text = SumText(rows.GetTotal(total.slot), total.cell.valueType);
        Place(text, m_nextRow, m_nextRow, total.cell, StyleOf(total.cell, total.cell.rowKind));
    }
    ++m_nextRow;
}

void OxDetailListTableLayout::Finish()
{
    std::vector<double> widths;
    // Twelve units give 12 * 5 + 16 = 76 pixels; a column without measured text gets MinimumWidth.
    for (std::size_t units : m_widthUnits)
        widths.push_back(std::max(MinimumWidth, static_cast<double>(units) * PixelsPerUnit + PaddingPixels));
    m_content.SetColumnWidths(std::move(widths));
    m_content.Compact();
}

} // namespace ox
