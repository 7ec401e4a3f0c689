/*
 * Works out how many pixels a row or column needs to show its cells. Both best-size methods walk
 * the stored cells, leave out the empty ones and those a merge rules out, take the largest measure
 * and add padding, or fall back to the default size. MeasureFor keeps one Measure per font across
 * calls, with the text widths found so far. The keys come from the style's numbers and not from
 * the fonts, so Clear must follow a change of the font table.
 */
#include "SheetMetrics.h"

#include "CellText.h"

#include <algorithm>
#include <cmath>

namespace oxsheet
{

namespace
{

// Packs the font into the upper 32 bits, the size from bit 8 up and the style into the low byte.
// Font 2, size 10, style 1 gives 2 * 2^32 + 2560 + 1. The keys stay distinct while the style fits
// 8 bits and the size 24.
quint64 FontKey(const CellStyle& style)
{
    return (quint64(style.font) << 32) | (quint64(style.fontSize) << 8) | style.fontStyle;
}

} // namespace

int SheetMetrics::BestRowHeight(const FontTable& fonts, const Worksheet& sheet, int row)
{
    if (row > sheet.Cells().StoredRows())
        return sheet.RowHeights().DefaultSize();
    double best = 0.0;
    QString made;
    const std::vector<SheetCell>& cells = sheet.Cells().Row(row);
    for (int col = 1; col <= static_cast<int>(cells.size()); ++col)
    {
        const SheetCell& cell = cells[col - 1];
        if (!cell.HasContent())
            continue;
        const CellRange* merge = sheet.Merges().Find(row, col);
        // A merge within one row still counts, but only at its first column.
        if (merge && (merge->RowCount() > 1 || merge->firstCol != col))
            continue;
        const int lines = ShownText(cell, made).count(QLatin1Char('\n')) + 1;
        best = std::max(best, lines * MeasureFor(fonts, cell.style).lineSpacing);
    }
    if (best == 0.0)
        return sheet.RowHeights().DefaultSize();
    // Rounded up so that no fraction is cut off: 28.8 becomes 29, and 35 with the padding.
    return static_cast<int>(std::ceil(best)) + VerticalPadding;
}

int SheetMetrics::BestColWidth(const FontTable& fonts, const Worksheet& sheet, int col)
{
    double best = 0.0;
    QString made;
    for (int row = 1; row <= sheet.Cells().StoredRows(); ++row)
    {
        const std::vector<SheetCell>& cells = sheet.Cells().Row(row);
        if (col > static_cast<int>(cells.size()) || !cells[col - 1].HasContent())
            continue;
        const CellRange* merge = sheet.Merges().Find(row, col);
        if (merge && (merge->ColCount() > 1 || merge->firstRow != row))
            continue;
        const SheetCell& cell = cells[col - 1];
        Measure& measure = MeasureFor(fonts, cell.style);
        const QString& text = ShownText(cell, made);
        // Most cells hold one line: no list of lines to build.
        if (!text.contains(QLatin1Char('\n')))
            best = std::max(best, TextWidth(measure, text));
        else
            for (const QStringRef& line : text.splitRef(QLatin1Char('\n')))
                best = std::max(best, TextWidth(measure, line.toString()));
    }
    if (best == 0.0)
        return sheet.ColWidths().DefaultSize();
    return static_cast<int>(std::ceil(best)) + HorizontalPadding;
}

SheetMetrics::Measure& SheetMetrics::MeasureFor(const FontTable& fonts, const CellStyle& style)
{
    // Cells next to each other mostly share their font.
    const quint64 key = FontKey(style);
    if (m_last && key == m_lastKey)
        return *m_last;
    auto found = m_measures.find(key);
    if (found == m_measures.end())
        found = m_measures.emplace(key, Measure(fonts.FontFor(style))).first;
    m_lastKey = key;
    m_last = &found->second;
    return *m_last;
}

double SheetMetrics::TextWidth(Measure& measure, const QString& text)
{
    double width = 0.0;
    // Texts that numbers can answer never enter the map of widths.
    if (measure.numbers.Width(text, width))
        return width;
    auto found = measure.widths.constFind(text);
    if (found != measure.widths.constEnd())
        return found.value();
    width = measure.metrics.horizontalAdvance(text);
    // A full map is emptied as a whole, which bounds its memory; later texts are simply measured
    // again.
    if (measure.widths.size() == MaxRememberedWidths)
        measure.widths.clear();
    measure.widths.insert(text, width);
    return width;
}

} // namespace oxsheet
