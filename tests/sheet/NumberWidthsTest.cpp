/*
 * Compares the widths that NumberWidths works out from a font's metrics with what QFontMetricsF
 * itself gives for the same text. Width returns whether it took the text on and puts the result in
 * its second argument, so after false the caller has to measure the text itself. One test runs
 * many numbers through several fonts, the other offers texts that must be declined.
 */
#include "NumberWidths.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

namespace
{

// The numbers a 20,000-row schedule shows: counts, volumes and areas as the engine formats them.
QStringList ScheduleNumbers()
{
    QStringList numbers{QString(), QStringLiteral("0"), QStringLiteral("-0.5"), QStringLiteral("1.")};
    // For n = 1 this adds "1", "7.919", "47.29" and "-47.29". The largest product, 20000 * 104729,
    // is just below the limit of a 32-bit int, so a longer loop needs a wider type.
    for (int n = 1; n <= 20000; ++n)
    {
        numbers << QString::number(n) << QString::number(0.001 * (n * 7919 % 100000), 'f', 3)
                << QString::number(0.01 * (n * 104729 % 100000), 'f', 2);
        numbers << QLatin1Char('-') + numbers.back();
    }
    return numbers;
}

QList<QFont> CellFonts()
{
    QFont bold(QStringLiteral("宋体"), 11);
    bold.setBold(true);
    QFont italic(QStringLiteral("宋体"), 9);
    italic.setItalic(true);
    return {QFont(QStringLiteral("宋体"), 11), bold, italic, QFont()};
}

TEST(NumberWidthsTest, ANumberIsAsWideAsTheFontEngineLaysItOut)
{
    const QStringList numbers = ScheduleNumbers();
    for (const QFont& font : CellFonts())
    {
        SCOPED_TRACE(font.toString().toStdString());
        const QFontMetricsF metrics(font);
        const oxsheet::NumberWidths widths(metrics);
        for (const QString& number : numbers)
        {
            double width = -1.0;
            if (widths.Width(number, width))
            {
                ASSERT_EQ(width, metrics.horizontalAdvance(number)) << number.toStdString();
            }
        }
    }
}

TEST(NumberWidthsTest, OtherTextsAreLeftToTheFontEngine)
{
    const oxsheet::NumberWidths widths{QFontMetricsF(QFont())};
    double width = 0.0;
    for (const char* text : {"1,5", "1e3", "KL-200x400", "12 ", "１２"})
        EXPECT_FALSE(widths.Width(QString::fromUtf8(text), width)) << text;
}

} // namespace
