/*
 * Keeps font names in a list that cell styles refer to by position, and builds the QFont for a
 * style. Find only appends and Reset starts over with one name, so an index keeps its meaning
 * until Reset, and entry 0 exists from construction on.
 */
#include "FontTable.h"

#include "SheetWarning.h"

namespace oxsheet
{

FontTable::FontTable()
{
    Reset();
}

int FontTable::Find(const QString& name, bool add)
{
    if (name.trimmed().isEmpty() || name.size() > MaxNameLength)
    {
        OXSHEET_WARN(QStringLiteral("\"%1\" cannot name a font").arg(name));
        return -1;
    }
    // Matching is case-sensitive and precedes the capacity check, so a full table still finds its
    // names.
    const int found = m_names.indexOf(name);
    if (found >= 0 || !add)
        return found;
    if (Count() == MaxFonts)
    {
        OXSHEET_WARN(
            QStringLiteral("the font table holds %1 fonts; \"%2\" is not added").arg(MaxFonts).arg(name));
        return -1;
    }
    m_names.append(name);
    return Count() - 1;
}

QFont FontTable::FontFor(const CellStyle& style) const
{
    // NameAt does no bounds check, so an index outside the table falls back to entry 0.
    QFont font(NameAt(IsValid(style.font) ? style.font : 0));
    font.setPointSize(SizeOf(style));
    font.setBold(style.fontStyle & FontStyle::Bold);
    font.setItalic(style.fontStyle & FontStyle::Italic);
    font.setUnderline(style.fontStyle & FontStyle::Underline);
    font.setStrikeOut(style.fontStyle & FontStyle::StrikeOut);
    return font;
}

void FontTable::Reset()
{
    m_names = QStringList{QStringLiteral("宋体")};
}

} // namespace oxsheet
