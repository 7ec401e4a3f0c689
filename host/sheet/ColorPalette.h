#pragma once

#include <QColor>

#include <vector>

namespace oxsheet
{

// The workbook's colours, at most 56 as in the file format. Colour values are written
// 0x00BBGGRR (red + green * 256 + blue * 65536).
class ColorPalette
{
public:
    static constexpr int MaxColors = 56;

    ColorPalette();

    // The index of the colour; a missing colour is added when add is set (the nearest
    // colour once the palette is full), else -1.
    int Find(int value, bool add);
    int Count() const { return static_cast<int>(m_values.size()); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    int ValueAt(int index) const { return m_values[index]; }
    QColor ColorAt(int index) const;
    void Reset();

private:
    int Nearest(int value) const;

    std::vector<int> m_values;
};

} // namespace oxsheet
