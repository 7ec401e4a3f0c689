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

} // namespace

QString EnteredText(const SheetCell& cell)
{
    if (cell.kind == CellKind::Number)
        return QLocale::c().toString(cell.number, 'g', 15);
    return cell.text;
}

QString ShownText(const SheetCell& cell)
{
    if (cell.kind == CellKind::Number && cell.style.dateStyle && std::isfinite(cell.number))
        return QDate::fromJulianDay(SerialDayZero + static_cast<qint64>(std::floor(cell.number)))
            .toString(QStringLiteral("yyyy-MM-dd"));
    return EnteredText(cell);
}

} // namespace oxsheet
