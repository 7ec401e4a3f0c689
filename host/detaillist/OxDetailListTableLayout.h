#pragma once

#include "OxDetailListColumn.h"
#include "OxDetailListRowBuilder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ox
{

class OxDetailListTableContent;
class OxDetailListTextPool;
class OxDetailListWarnings;

// Lays the rows of a table out as cells: the title and header cells where the template puts
// them, then one row per data or subtotal row, then the total row; each cell styled as its
// template cell. Column widths come from the longest single-column text, in pixels.
class OxDetailListTableLayout
{
public:
    static constexpr int WidthUnitPixels = 1;
    static constexpr double RowHeight = 20.0;
    static constexpr int MaxHeadRow = 1000;

    // What a number cell shows when its value (a sum that overflowed) is not finite.
    static constexpr const char* NotFiniteText = "#NUM!";

    OxDetailListTableLayout(OxDetailListTextPool& texts, OxDetailListTableContent& content,
                            OxDetailListWarnings& warnings);

    // True for a cell whose rows and columns can be shown (last not before first).
    static bool IsShown(const OxDetailListDisplayCellInfo& cell);

    void AddHeadCells(const std::vector<OxDetailListDisplayCellInfo>& cells, const std::wstring& tableName);
    void AddRows(const std::vector<OxDetailListColumn>& columns, const OxDetailListRowBuilder& rows);
    void AddTotalRow(const std::vector<OxDetailListColumn>& cells, const OxDetailListRowBuilder& rows);
    // Sets the column widths; the content is complete afterwards.
    void Finish();

private:
    struct ColumnStyles
    {
        std::uint16_t data;
        std::uint16_t subtotal;
    };

    void Place(const std::string& text, int firstRow, int lastRow, const OxDetailListDisplayCellInfo& cell,
               std::uint16_t style);
    std::uint16_t StyleOf(const OxDetailListDisplayCellInfo& cell, int rowKind);
    std::string DataText(const OxDetailListColumn& column, const OxDetailListRowBuilder& rows,
                         const OxDetailListRowBuilder::Row& row, std::uint64_t serialNumber);
    std::string SubtotalText(const OxDetailListColumn& column, const OxDetailListRowBuilder& rows,
                             const OxDetailListRowBuilder::Row& row);
    std::string ValueText(const OxDetailListValue& value, OxDetailListValueStorageType type);
    std::string SumText(const OxDetailListRowBuilder::Sum& sum, OxDetailListValueStorageType type);
    std::string NumberText(double value, OxDetailListValueStorageType type);

    OxDetailListTextPool& m_texts;
    OxDetailListTableContent& m_content;
    OxDetailListWarnings& m_warnings;
    int m_nextRow = 1;
    std::vector<std::size_t> m_widthUnits; // per column, longest single-column text
};

} // namespace ox
