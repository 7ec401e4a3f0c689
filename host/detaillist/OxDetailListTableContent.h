#pragma once

#include "OxDetailListCellStyle.h"
#include "OxDetailListTableCellInfo.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ox
{

class OxDetailListJsonReader;

// The cells of a generated table, kept compact: the texts in one UTF-8 block, each cell a
// small record of its place and style.
class OxDetailListTableContent
{
public:
    static constexpr int MaxColumn = 0xFFFF;
    static constexpr int MaxRowSpan = 0xFFFF;

    // The index of the style, shared with earlier equal ones.
    std::uint16_t AddStyle(const OxDetailListCellStyle& style);
    // Appends a cell; false (and nothing added) for a place out of range.
    bool AddCell(const std::string& utf8Text, int firstRow, int lastRow, int firstColumn, int lastColumn,
                 std::uint16_t style);
    void SetColumnWidths(std::vector<double> widths) { m_columnWidths = std::move(widths); }
    // Gives back the spare room of the growing buffers.
    void Compact();

    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    bool GetCellInfo(int index, OxDetailListTableCellInfo& cell) const;
    // The UTF-8 text of cell `index` (which must exist), valid until the content changes.
    std::string_view GetCellText(int index) const;
    const std::vector<double>& GetColumnWidths() const { return m_columnWidths; }

    void Save(Json::Value& data) const;
    // False with the reason for data that is not a stored table content; then unchanged.
    bool Load(const Json::Value& data, std::wstring& errorMessage);

private:
    struct Cell
    {
        std::uint32_t textBegin;
        std::int32_t firstRow;
        std::uint16_t rowSpan;
        std::uint16_t firstColumn;
        std::uint16_t lastColumn;
        std::uint16_t style;
    };

    std::size_t TextEnd(std::size_t index) const;
    bool LoadStyles(OxDetailListJsonReader& reader, const Json::Value& data);
    bool LoadColumnWidths(OxDetailListJsonReader& reader, const Json::Value& data);
    bool LoadCells(OxDetailListJsonReader& reader, const Json::Value& data);

    std::string m_texts;
    std::vector<Cell> m_cells;
    std::vector<OxDetailListCellStyle> m_styles;
    std::vector<double> m_columnWidths;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

} // namespace ox
