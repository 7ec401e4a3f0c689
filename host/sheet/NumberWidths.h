#pragma once

#include "OxSheetExport.h"

#include <QFontMetricsF>
#include <QString>

#include <array>

namespace oxsheet
{

// The widths of plain numbers (digits, point, minus) in one font, as sums of their characters'
// advances. A font that lays out every pair of these characters as the sum of the two (no
// kerning, no ligature) lays out any run of them so, and a schedule's many distinct numbers
// need not be shaped one by one. Advances are whole 64ths of a pixel, so the sum is exact.
class OXSHEET_EXPORT NumberWidths
{
public:
    explicit NumberWidths(const QFontMetricsF& metrics);

    // False when the text holds another character or the font's advances don't add up.
    bool Width(const QString& text, double& width) const;

private:
    static constexpr int CharacterCount = 12;

    std::array<double, CharacterCount> m_advances{};
    bool m_additive = true;
};

} // namespace oxsheet
