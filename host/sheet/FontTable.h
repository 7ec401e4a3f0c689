#pragma once

#include "SheetCell.h"

#include <QFont>
#include <QStringList>

namespace oxsheet
{

// The font names of a workbook; index 0 is the default font.
class FontTable
{
public:
    static constexpr int MaxFonts = 256;
    static constexpr int DefaultSize = 11; // points
    static constexpr int MaxNameLength = 31;

    FontTable();

    // The index of the name; a missing name is added when add is set, else -1. Names are
    // 1 to 31 characters, as the file format keeps them.
    int Find(const QString& name, bool add);
    int Count() const { return m_names.size(); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    const QString& NameAt(int index) const { return m_names[index]; }
    // The font a cell is drawn and measured with.
    QFont FontFor(const CellStyle& style) const;
    static int SizeOf(const CellStyle& style) { return style.fontSize > 0 ? style.fontSize : DefaultSize; }
    void Reset();

private:
    QStringList m_names;
};

} // namespace oxsheet
