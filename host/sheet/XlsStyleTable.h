#pragma once

#include "BiffWriter.h"
#include "SheetCell.h"
#include "Workbook.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace oxsheet
{

// The fonts and extended formats (XF) a workbook's cells need, each written once, and the
// palette. Cell formats map to XF indexes while the sheets are gathered; the records go
// into the workbook globals afterwards.
class XlsStyleTable
{
public:
    // The XF of cells without a format of their own.
    static constexpr std::uint16_t DefaultCellXf = 15;

    explicit XlsStyleTable(const Workbook& workbook);

    std::uint16_t XfFor(const CellStyle& style);
    // FONT, FORMAT, XF, STYLE and PALETTE records.
    void Write(BiffWriter& writer) const;

private:
    struct FontKey
    {
        std::uint16_t font;
        std::uint16_t size;
        std::uint8_t style;
        std::int16_t color;
        bool operator==(const FontKey& other) const
        {
            return font == other.font && size == other.size && style == other.style && color == other.color;
        }
    };
    struct StyleHash
    {
        std::size_t operator()(const CellStyle& style) const;
    };
    struct FontKeyHash
    {
        std::size_t operator()(const FontKey& key) const;
    };

    std::uint16_t FontFor(const CellStyle& style);
    void WriteFont(BiffWriter& writer, const FontKey& key) const;

    const Workbook& m_workbook;
    std::vector<FontKey> m_fonts;
    std::unordered_map<FontKey, std::uint16_t, FontKeyHash> m_fontIndexes;
    std::vector<std::pair<CellStyle, std::uint16_t>> m_xfs; // style, font record index
    std::unordered_map<CellStyle, std::uint16_t, StyleHash> m_xfIndexes;
    CellStyle m_lastStyle;
    std::uint16_t m_lastXf = DefaultCellXf;
};

} // namespace oxsheet
