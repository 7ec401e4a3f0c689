/*
 * Converts sizes through one factor per unit, with 0 standing for an unknown unit, and rounds to
 * whole numbers. On failure the output argument keeps its old value.
 */
#include "SizeUnits.h"

#include "SheetCodes.h"

#include <cmath>

namespace oxsheet
{

namespace
{

// Pixels per unit, 0 for an unknown unit.
double PixelsPer(int unit)
{
    switch (unit)
    {
    case PixelUnit:
        return 1.0;
    case MillimetreUnit:
        return 96.0 / 25.4;
    case PointUnit:
        return 96.0 / 72.0;
    default:
        return 0.0;
    }
}

} // namespace

bool SizeUnits::ToPixels(int unit, int value, int& pixels)
{
    const double scale = PixelsPer(unit);
    if (scale == 0.0)
        return false;
    // 10 millimetres are 37.8 and become 38 pixels. The range is checked while the number is still
    // a double, so a huge value cannot overflow the int.
    const double exact = std::round(value * scale);
    if (exact < 1.0 || exact > MaxPixels)
        return false;
    pixels = static_cast<int>(exact);
    return true;
}

bool SizeUnits::FromPixels(int unit, int pixels, int& value)
{
    const double scale = PixelsPer(unit);
    if (scale == 0.0)
        return false;
    value = static_cast<int>(std::lround(pixels / scale));
    return true;
}

} // namespace oxsheet
