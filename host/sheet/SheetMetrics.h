#pragma once

#include "FontTable.h"
#include "NumberWidths.h"
#include "Worksheet.h"

#include <QFontMetricsF>
#include <QHash>

#include <unordered_map>

namespace oxsheet
{

// Best row heights and column widths from the fonts of the cells: multi-line text counts
// every line; a cell of a merge over several columns does not widen a column, nor one
// over several rows heighten a row. Sizes are pixels.
class SheetMetrics
{
public:
    static constexpr int HorizontalPadding = 8;
    static constexpr int VerticalPadding = 6;

    int BestRowHeight(const FontTable& fonts, const Worksheet& sheet, int row);
    int BestColWidth(const FontTable& fonts, const Worksheet& sheet, int col);
    // Forgets what was measured (the font table changed).
    void Clear()
    {
        m_measures.clear();
        m_last = nullptr;
    }

private:
    // Measures of one font, with the widths of the texts measured so far.
    struct Measure
    {
        explicit Measure(const QFont& font)
            : metrics(font), lineSpacing(metrics.lineSpacing()), numbers(metrics)
        {
        }
        QFontMetricsF metrics;
        double lineSpacing; // asked of the font engine once: every row asks for it
        NumberWidths numbers;
        QHash<QString, double> widths;
    };

    Measure& MeasureFor(const FontTable& fonts, const CellStyle& style);
    double TextWidth(Measure& measure, const QString& text);

    static constexpr int MaxRememberedWidths = 100000;

    std::unordered_map<quint64, Measure> m_measures;
    // The measure asked for last (the map keeps its elements where they are).
    quint64 m_lastKey = 0;
    Measure* m_last = nullptr;
};

} // namespace oxsheet
