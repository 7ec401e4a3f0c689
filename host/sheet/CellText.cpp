#include "CellText.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace oxsheet
{

namespace
{

// Day 0 of spreadsheet serial dates (serial 1 is 1900-01-01 with the 1900 leap-year slip).
const qint64 SerialDayZero = QDate(1899, 12, 30).toJulianDay();

// Integers of 15 digits stay below 2^53, so a double holds each exactly.
constexpr int MaxEnteredDigits = 15;

QString WrittenNumber(double number)
{
    return QLocale::c().toString(number, 'g', 15);
}

// The day a date cell shows; invalid for a number beyond the calendar's reach, which then
// shows as the number it is.
QDate DayOf(double number)
{
    // The bound keeps the day count within qint64; the calendar ends long before it.
    constexpr double FarthestDay = 1e18;
    if (!(std::fabs(number) < FarthestDay))
        return QDate();
    return QDate::fromJulianDay(SerialDayZero + static_cast<qint64>(std::floor(number)));
}

} // namespace

// When this returns false, `number` is untouched but `decimals` may hold a partial count.
bool ReadEnteredNumber(const QString& text, double& number, int& decimals)
{
    const int length = text.size();
    int i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int integerStart = i;
    qint64 digits = 0;
    int digitCount = 0;
    decimals = 0;
    bool inDecimals = false;
    for (; i < length; ++i)
    {
        const QChar c = text[i];
        // A point needs a digit before it and a character after it, so ".5" and "5." are refused.
        if (c == QLatin1Char('.') && !inDecimals && i > integerStart && i + 1 < length)
        {
            inDecimals = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || ++digitCount > MaxEnteredDigits)
            return false;
        digits = digits * 10 + (c.unicode() - '0');
        decimals += inDecimals ? 1 : 0;
    }
    const int integerDigits = digitCount - decimals;
    // "007" or "-0" would not show again as typed.
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == QLatin1Char('0')) ||
        (integerStart == 1 && digits == 0))
        return false;
    // Both are exact in a double, so the quotient is the double nearest to the decimal.
    double scale = 1.0;
    // For "-12.50", digits is 1250 and decimals 2, so scale becomes 100 and the result -12.5.
    for (int d = 0; d < decimals; ++d)
        scale *= 10.0;
    number = (integerStart == 1 ? -1.0 : 1.0) * static_cast<double>(digits) / scale;
    return true;
}

QString EnteredText(const SheetCell& cell)
{
    if (cell.kind == CellKind::Number && cell.text.isEmpty())
        return WrittenNumber(cell.number);
    return cell.text;
}

QString ShownText(const SheetCell& cell)
{
    QString made;
    return ShownText(cell, made);
}

const QString& ShownText(const SheetCell& cell, QString& made)
{
    if (cell.kind != CellKind::Number)
        return cell.text;
    const QDate day = cell.style.dateStyle ? DayOf(cell.number) : QDate();
    if (day.isValid())
    {
        made = day.toString(QStringLiteral("yyyy-MM-dd"));
        return made;
    }
    if (!cell.text.isEmpty())
        return cell.text;
    made = WrittenNumber(cell.number);
    return made;
}

} // namespace oxsheet
