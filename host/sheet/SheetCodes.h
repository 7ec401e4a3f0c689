#pragma once

// The codes of the control's requests. Alignment is one horizontal flag plus one vertical
// flag, either of which may be absent.
namespace oxsheet
{

namespace Align
{
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Center = 4;
constexpr int Justify = 64;
constexpr int Top = 8;
constexpr int Bottom = 16;
constexpr int VCenter = 32;
constexpr int VJustify = 128;
constexpr int HorizontalMask = Left | Right | Center | Justify;
constexpr int VerticalMask = Top | Bottom | VCenter | VJustify;

// True when value is at most one horizontal flag plus at most one vertical flag.
bool IsValid(int value);
} // namespace Align

// Border sides, in the order the control numbers them.
enum BorderSide
{
    LeftSide = 0,
    TopSide = 1,
    RightSide = 2,
    BottomSide = 3,
    SideCount = 4
};

// Border line styles.
enum BorderStyle
{
    NoBorder = 0,
    HairBorder = 1,
    ThinBorder = 2,
    MediumBorder = 3,
    ThickBorder = 4,
    DashedBorder = 5,
    DottedBorder = 6,
    DoubleBorder = 7,
    BorderStyleCount = 8
};

// Font style bits.
namespace FontStyle
{
constexpr int Bold = 2;
constexpr int Italic = 4;
constexpr int Underline = 8;
constexpr int StrikeOut = 16;
constexpr int Mask = Bold | Italic | Underline | StrikeOut;
} // namespace FontStyle

// Input modes: any of 0..5 may be set; 5 keeps the user from editing the cell.
namespace InputMode
{
constexpr int Free = 0;
constexpr int Locked = 5;
constexpr int Last = 5;
} // namespace InputMode

// Size units of the row-height and column-width requests.
enum SizeUnit
{
    PixelUnit = 1,
    MillimetreUnit = 2,
    PointUnit = 3
};

} // namespace oxsheet
