/*
 * Keeps a list of distinct colours and hands out their indexes. New colours go at the end, so
 * indexes already given stay valid until Reset. A full palette answers with its closest entry
 * instead of growing.
 */
#include "ColorPalette.h"

#include "SheetWarning.h"

#include <algorithm>
#include <limits>

namespace oxsheet
{

namespace
{

constexpr int Black = 0x000000;
constexpr int White = 0xFFFFFF;

int Red(int value)
{
    return value & 0xFF;
}

int Green(int value)
{
    return (value >> 8) & 0xFF;
}

// In 0xFF8000 blue is 255, green 128 and red 0.
int Blue(int value)
{
    return (value >> 16) & 0xFF;
}

} // namespace

ColorPalette::ColorPalette()
{
    Reset();
}

int ColorPalette::Find(int value, bool add)
{
    // Bits above the three channels are dropped, so they cannot make equal colours differ.
    value &= 0xFFFFFF;
    const auto found = std::find(m_values.begin(), m_values.end(), value);
    if (found != m_values.end())
        return static_cast<int>(found - m_values.begin());
    if (!add)
        return -1;
    if (Count() == MaxColors)
    {
        OXSHEET_WARN(QStringLiteral("the palette holds %1 colours; colour %2 takes the nearest one")
                         .arg(MaxColors)
                         .arg(value, 6, 16, QLatin1Char('0')));
        return Nearest(value);
    }
    m_values.push_back(value);
    return Count() - 1;
}

QColor ColorPalette::ColorAt(int index) const
{
    const int value = m_values[index];
    return QColor(Red(value), Green(value), Blue(value));
}

void ColorPalette::Reset()
{
    // Black is always index 0 and white index 1, so the palette is never empty and Nearest has a
    // candidate.
    m_values = {Black, White};
}

int ColorPalette::Nearest(int value) const
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < Count(); ++i)
    {
        const int dr = Red(value) - Red(m_values[i]);
        const int dg = Green(value) - Green(m_values[i]);
        const int db = Blue(value) - Blue(m_values[i]);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lowest index win a tie.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace oxsheet
