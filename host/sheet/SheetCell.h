#pragma once

#include "SheetCodes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace oxsheet
{

// The format of one cell. Colours are palette indexes, -1 for none (automatic).
struct CellStyle
{
    std::array<std::uint8_t, SideCount> borders{};
    std::int16_t borderColor = -1;
    std::int16_t backColor = -1;
    std::int16_t textColor = -1;
    std::uint16_t font = 0;
    std::uint16_t fontSize = 0; // points; 0 is the workbook's default size
    std::uint8_t fontStyle = 0;
    std::uint8_t alignment = 0;
    std::uint8_t inputMode = InputMode::Free;
    bool dateStyle = false;
    bool wrapText = false;
    // The fixed decimals of a number entered as text; -1 shows numbers in general.
    std::int8_t numberDecimals = -1;

    bool operator==(const CellStyle& other) const
    {
        return borders == other.borders && borderColor == other.borderColor && backColor == other.backColor &&
               textColor == other.textColor && font == other.font && fontSize == other.fontSize &&
               fontStyle == other.fontStyle && alignment == other.alignment && inputMode == other.inputMode &&
               dateStyle == other.dateStyle && wrapText == other.wrapText &&
               numberDecimals == other.numberDecimals;
    }
    bool operator!=(const CellStyle& other) const { return !(*this == other); }
};

enum class CellKind : std::uint8_t
{
    Empty,
    Text,
    Number
};

struct SheetCell
{
    // The text; for a number entered as text, that text.
    QString text;
    double number = 0.0;
    CellKind kind = CellKind::Empty;
    CellStyle style;
    // The choices of a drop-down cell; free text besides them when dropListEditable.
    QStringList dropList;
    bool dropListEditable = false;

    bool HasContent() const { return kind != CellKind::Empty; }
    bool IsBlank() const { return kind == CellKind::Empty && style == CellStyle() && dropList.isEmpty(); }
    void SetText(const QString& value)
    {
        text = value;
        kind = value.isEmpty() ? CellKind::Empty : CellKind::Text;
    }
    void SetNumber(double value)
    {
        text.clear();
        number = value;
        kind = CellKind::Number;
    }
    // A number typed as text keeps that text and shows its decimals.
    void SetEnteredNumber(double value, const QString& entered, int decimals)
    {
        text = entered;
        number = value;
        kind = CellKind::Number;
        style.numberDecimals = static_cast<std::int8_t>(decimals);
    }
    void ClearContent()
    {
        text.clear();
        number = 0.0;
        kind = CellKind::Empty;
    }
};

} // namespace oxsheet
