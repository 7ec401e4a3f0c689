/*
 * Collects the distinct cell styles and fonts of a workbook, numbers them as an Excel BIFF8 file
 * does, and writes their records. XfFor is called while the cells are gathered and hands out an
 * index at once, so Write must later emit the records in exactly the order those indexes assume.
 * Write therefore belongs after the last XfFor call. The helpers at the top translate styles,
 * borders and colours into the format's codes.
 */
#include "XlsStyleTable.h"

#include <QHashFunctions>

#include <set>

namespace oxsheet
{

namespace
{

constexpr std::uint16_t FontRecord = 0x0031;
constexpr std::uint16_t XfRecord = 0x00E0;
constexpr std::uint16_t StyleRecord = 0x0293;
constexpr std::uint16_t PaletteRecord = 0x0092;
// The style XFs take indexes 0 to 14, which is why DefaultCellXf is 15; the two must change
// together.
constexpr int StyleXfCount = 15;
constexpr int PaletteSize = 56;
// Palette entry 0 is colour 8 in the file, as the format keeps the numbers below 8 for fixed
// colours.
constexpr int FirstPaletteColor = 8;
constexpr std::uint16_t AutomaticColor = 0x7FFF;
constexpr std::uint8_t AutomaticBorder = 64;
constexpr std::uint8_t SystemForeground = 64;
constexpr std::uint8_t SystemBackground = 65;
constexpr std::uint16_t FormatRecord = 0x041E;
constexpr std::uint16_t DateFormat = 14;
// Built-in number formats "0" and "0.00"; other fixed decimals get formats of their own.
constexpr std::uint16_t IntegerFormat = 1;
constexpr std::uint16_t TwoDecimalsFormat = 2;
// Numbers below 164 belong to built-in formats.
constexpr std::uint16_t FirstOwnFormat = 164;
// Records 0 to 3 are the default font; index 4 is never used by the format, so the fonts
// after them are numbered from 5.
constexpr std::uint16_t DefaultFontRecords = 4;

std::uint8_t HorizontalCode(int alignment)
{
    switch (alignment & Align::HorizontalMask)
    {
    case Align::Left:
        return 1;
    case Align::Center:
        return 2;
    case Align::Right:
        return 3;
    case Align::Justify:
        return 5;
    default:
        return 0; // general
    }
}

std::uint8_t VerticalCode(int alignment)
{
    switch (alignment & Align::VerticalMask)
    {
    case Align::Top:
        return 0;
    case Align::VCenter:
        return 1;
    case Align::VJustify:
        return 3;
    default:
        return 2; // bottom
    }
}

std::uint32_t LineCode(std::uint8_t style)
{
    switch (style)
    {
    case HairBorder:
        return 7;
    case ThinBorder:
        return 1;
    case MediumBorder:
        return 2;
    case ThickBorder:
        return 5;
    case DashedBorder:
        return 3;
    case DottedBorder:
        return 4;
    case DoubleBorder:
        return 6;
    default:
        return 0;
    }
}

// A negative index means no colour was chosen and gives the caller's automatic code; index 2 gives
// 10.
std::uint32_t PaletteCode(std::int16_t index, std::uint8_t automatic)
{
    return index < 0 ? automatic : static_cast<std::uint32_t>(FirstPaletteColor + index);
}

// Must agree with NumberFormatOf: the counts accepted here are those that it numbers from
// FirstOwnFormat, and Write emits FORMAT records for these alone.
bool HasOwnFormat(int decimals)
{
    return decimals > 0 && decimals != 2;
}

// A date style wins over decimals, and negative decimals mean the general format 0. Three decimals
// give 164 + 3 = 167, the number WriteFormat uses for "0.000".
std::uint16_t NumberFormatOf(const CellStyle& style)
{
    if (style.dateStyle)
        return DateFormat;
    if (style.numberDecimals < 0)
        return 0;
    if (style.numberDecimals == 0)
        return IntegerFormat;
    if (style.numberDecimals == 2)
        return TwoDecimalsFormat;
    return static_cast<std::uint16_t>(FirstOwnFormat + style.numberDecimals);
}

void WriteFormat(BiffWriter& writer, int decimals)
{
    const QString code = QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
    writer.Begin(FormatRecord);
    writer.U16(static_cast<std::uint16_t>(FirstOwnFormat + decimals));
    writer.U16(static_cast<std::uint16_t>(code.size()));
    writer.U8(1); // UTF-16
    writer.Utf16(code.constData(), code.size());
    writer.End();
}

// Writes one XF record. A null style makes a style XF, otherwise a cell XF; font is the index as
// the file counts fonts, with 4 already skipped.
void WriteXf(BiffWriter& writer, std::uint16_t font, const CellStyle* style)
{
    writer.Begin(XfRecord);
    writer.U16(font);
    writer.U16(style ? NumberFormatOf(*style) : 0);
    // Style XFs: locked, style flag, no parent. Cell XFs: locked, parent style 0.
    writer.U16(style ? 0x0001 : 0xFFF5);
    // Horizontal alignment sits in the low three bits, wrapping in bit 3 and vertical alignment
    // from bit 4. Centred, wrapped and at the bottom is 2 | 8 | (2 << 4) = 0x2A.
    const std::uint8_t wrap = style && style->wrapText ? 0x08 : 0x00;
    writer.U8(static_cast<std::uint8_t>((style ? HorizontalCode(style->alignment) : 0) | wrap |
                                        ((style ? VerticalCode(style->alignment) : 2) << 4)));
    writer.U8(0); // rotation
    writer.U8(0); // indent, shrink, reading order
    // Cell XFs carry their own number format, font, alignment, border, fill, protection.
    writer.U8(style ? 0xFC : 0x00);
    // A style XF borrows a default CellStyle, so the border and fill code below needs no null
    // checks.
    const CellStyle plain;
    const CellStyle& s = style ? *style : plain;
    const std::uint32_t borderColor = PaletteCode(s.borderColor, AutomaticBorder);
    const bool filled = s.backColor >= 0;
    // Four bits for each side's line, then seven bits each for the left and right colours. Thin
    // lines all round give 0x1111 in the low half.
    writer.U32(LineCode(s.borders[LeftSide]) | (LineCode(s.borders[RightSide]) << 4) |
               (LineCode(s.borders[TopSide]) << 8) | (LineCode(s.borders[BottomSide]) << 12) |
               (borderColor << 16) | (borderColor << 23));
    // The top and bottom colours, then the fill pattern from bit 26: 1 is solid, 0 is none.
    writer.U32(borderColor | (borderColor << 7) | (std::uint32_t(filled ? 1 : 0) << 26));
    // A solid fill shows its foreground colour, so the cell's back colour goes there. Back colour
    // 2 gives 10 | (64 << 7) = 0x200A; no fill gives 64 | (65 << 7) = 0x20C0.
    const std::uint32_t fore = filled ? PaletteCode(s.backColor, SystemForeground) : SystemForeground;
    const std::uint32_t back = filled ? SystemForeground : SystemBackground;
    writer.U16(static_cast<std::uint16_t>(fore | (back << 7)));
    writer.End();
}

} // namespace

std::size_t XlsStyleTable::StyleHash::operator()(const CellStyle& style) const
{
    std::size_t seed = qHashRange(style.borders.begin(), style.borders.end());
    for (const int field :
         {int(style.borderColor), int(style.backColor), int(style.textColor), int(style.font),
          int(style.fontSize), int(style.fontStyle), int(style.alignment), int(style.inputMode),
          int(style.dateStyle), int(style.wrapText), int(style.numberDecimals)})
        seed = seed * 31 + std::size_t(field);
    return seed;
}

// With a 64-bit size_t the four fields occupy separate bits. The colour goes through uint16_t
// first, or -1 would be sign-extended over the other fields.
std::size_t XlsStyleTable::FontKeyHash::operator()(const FontKey& key) const
{
    return (std::size_t(key.font) << 40) ^ (std::size_t(key.size) << 24) ^ (std::size_t(key.style) << 16) ^
           std::size_t(std::uint16_t(key.color));
}

XlsStyleTable::XlsStyleTable(const Workbook& workbook) : m_workbook(workbook)
{
    // Slot 0 is reserved for the default font, which Write and the default cell XF rely on.
    const FontKey defaultFont{0, FontTable::DefaultSize, 0, -1};
    m_fonts.push_back(defaultFont);
    m_fontIndexes.emplace(defaultFont, 0);
}

std::uint16_t XlsStyleTable::XfFor(const CellStyle& style)
{
    // Neighbouring cells often share a style, so the last answer is kept to save a hash lookup.
    // m_lastXf belongs to m_lastStyle from the start: a default style and DefaultCellXf.
    if (style == m_lastStyle)
        return m_lastXf;
    if (style == CellStyle())
        return DefaultCellXf;
    auto found = m_xfIndexes.find(style);
    if (found == m_xfIndexes.end())
    {
        // Taken before the style is appended: the first one gets 15 + 1 + 0 = 16, right after the
        // default cell XF.
        const auto index = static_cast<std::uint16_t>(DefaultCellXf + 1 + m_xfs.size());
        m_xfs.emplace_back(style, FontFor(style));
        found = m_xfIndexes.emplace(style, index).first;
    }
    m_lastStyle = style;
    m_lastXf = found->second;
    return m_lastXf;
}

std::uint16_t XlsStyleTable::FontFor(const CellStyle& style)
{
    // A font number the workbook doesn't know falls back to font 0, so WriteFont can look up its
    // name.
    const FontKey key{m_workbook.Fonts().IsValid(style.font) ? style.font : std::uint16_t(0),
                      static_cast<std::uint16_t>(FontTable::SizeOf(style)), style.fontStyle, style.textColor};
    auto found = m_fontIndexes.find(key);
    if (found == m_fontIndexes.end())
    {
        m_fonts.push_back(key);
        found = m_fontIndexes.emplace(key, static_cast<std::uint16_t>(m_fonts.size() - 1)).first;
    }
    return found->second;
}

void XlsStyleTable::Write(BiffWriter& writer) const
{
    for (std::uint16_t i = 0; i < DefaultFontRecords; ++i)
        WriteFont(writer, m_fonts.front());
    for (std::size_t i = 1; i < m_fonts.size(); ++i)
        WriteFont(writer, m_fonts[i]);
    // The set writes a format once however many styles share it.
    std::set<int> ownFormats;
    for (const auto& xf : m_xfs)
    {
        // Dates are left out because NumberFormatOf ignores their decimals.
        if (!xf.first.dateStyle && HasOwnFormat(xf.first.numberDecimals))
            ownFormats.insert(xf.first.numberDecimals);
    }
    for (int decimals : ownFormats)
        WriteFormat(writer, decimals);
    // This order fixes the indexes: 15 style XFs, the default cell XF, then the collected styles
    // in the order XfFor numbered them.
    for (int i = 0; i < StyleXfCount; ++i)
        WriteXf(writer, 0, nullptr);
    const CellStyle plain;
    WriteXf(writer, 0, &plain);
    for (const auto& xf : m_xfs)
    {
        // Slot 0 stays font 0. Slot 1 is the fifth record written, but the file calls it 5 because
        // it skips 4.
        const std::uint16_t font =
            xf.second == 0 ? 0 : static_cast<std::uint16_t>(xf.second + DefaultFontRecords);
        WriteXf(writer, font, &xf.first);
    }
    writer.Begin(StyleRecord);
    writer.U16(0x8000); // built-in style on XF 0
    writer.U8(0);       // "Normal"
    writer.U8(0xFF);
    writer.End();
    writer.Begin(PaletteRecord);
    writer.U16(PaletteSize);
    const ColorPalette& palette = m_workbook.Palette();
    // The record announces 56 colours, so entries missing from the workbook's palette are filled
    // with white.
    for (int i = 0; i < PaletteSize; ++i)
        writer.U32(static_cast<std::uint32_t>(palette.IsValid(i) ? palette.ValueAt(i) : 0xFFFFFF));
    writer.End();
}

void XlsStyleTable::WriteFont(BiffWriter& writer, const FontKey& key) const
{
    writer.Begin(FontRecord);
    // The format measures font height in twentieths of a point: size 10 becomes 200.
    writer.U16(static_cast<std::uint16_t>(key.size * 20));
    writer.U16(static_cast<std::uint16_t>(((key.style & FontStyle::Italic) ? 0x02 : 0) |
                                          ((key.style & FontStyle::StrikeOut) ? 0x08 : 0)));
    writer.U16(key.color < 0 ? AutomaticColor : static_cast<std::uint16_t>(FirstPaletteColor + key.color));
    writer.U16((key.style & FontStyle::Bold) ? 700 : 400);
    writer.U16(0); // no super- or subscript
    writer.U8((key.style & FontStyle::Underline) ? 1 : 0);
    writer.U8(0); // family
    writer.U8(1); // default character set
    writer.U8(0);
    writer.ShortString(m_workbook.Fonts().NameAt(key.font));
    writer.End();
}

} // namespace oxsheet
