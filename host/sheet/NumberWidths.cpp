/*
 * Measures each number character once, then checks every ordered pair to learn whether widths
 * simply add up in this font. Width sums the stored advances only if they do; otherwise it answers
 * false, leaving width untouched.
 */
#include "NumberWidths.h"

namespace oxsheet
{

namespace
{

constexpr char Characters[] = "0123456789.-";

int IndexOf(QChar c)
{
    // The positions returned must match the order of Characters, since both index m_advances.
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code == u'.')
        return 10;
    return code == u'-' ? 11 : -1;
}

} // namespace

NumberWidths::NumberWidths(const QFontMetricsF& metrics)
{
    static_assert(sizeof(Characters) - 1 == CharacterCount, "one advance per character");
    for (int i = 0; i < CharacterCount; ++i)
        m_advances[i] = metrics.horizontalAdvance(QString(QLatin1Char(Characters[i])));
    for (int first = 0; first < CharacterCount && m_additive; ++first)
        for (int second = 0; second < CharacterCount && m_additive; ++second)
        {
            const QString pair = QString(QLatin1Char(Characters[first])) + QLatin1Char(Characters[second]);
            // One pair that differs, even slightly, ends both loops and turns the shortcut off for
            // this font.
            m_additive = metrics.horizontalAdvance(pair) == m_advances[first] + m_advances[second];
        }
}

bool NumberWidths::Width(const QString& text, double& width) const
{
    if (!m_additive)
        return false;
    double sum = 0.0;
    for (const QChar c : text)
    {
        const int index = IndexOf(c);
        if (index < 0)
            return false;
        sum += m_advances[index];
    }
    width = sum;
    return true;
}

} // namespace oxsheet
