#pragma once

namespace oxsheet
{

// Row heights and column widths arrive in a unit code (SheetCodes.h: 1 pixels,
// 2 millimetres, 3 points) and are kept in pixels at 96 per inch.
namespace SizeUnits
{
constexpr int MaxPixels = 4096;

// False for an unknown unit or a size outside 1 .. MaxPixels pixels.
bool ToPixels(int unit, int value, int& pixels);
// False for an unknown unit.
bool FromPixels(int unit, int pixels, int& value);
} // namespace SizeUnits

} // namespace oxsheet
