#pragma once

#include "ColorPalette.h"
#include "FontTable.h"
#include "OxSheetExport.h"
#include "UndoHistory.h"
#include "Worksheet.h"

#include <functional>
#include <vector>

namespace oxsheet
{

// The control's document: its sheets (always at least one), the current sheet, palette,
// fonts, the user's undo history and the read-only flag (which binds the user, not the
// program). It knows no view; a view listens for changes.
class OXSHEET_EXPORT Workbook
{
public:
    static constexpr int MaxLabelLength = 31;

    Workbook();

    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    bool HasSheet(int index) const { return index >= 0 && index < SheetCount(); }
    Worksheet& Sheet(int index) { return m_sheets[index]; }
    const Worksheet& Sheet(int index) const { return m_sheets[index]; }
    int CurrentIndex() const { return m_current; }
    Worksheet& Current() { return m_sheets[m_current]; }
    const Worksheet& Current() const { return m_sheets[m_current]; }
    void SetCurrentIndex(int index) { m_current = index; }

    // New empty sheets before index (SheetCount() appends).
    void InsertSheets(int index, int count);
    // Deleting every sheet leaves one empty sheet, which becomes the current one.
    void DeleteSheets(int first, int count);
    // A label must be 1..31 characters, free of []:*?/\ and unused by the other sheets.
    bool IsLabelAcceptable(int index, const QString& label) const;
    // One empty sheet, default palette and fonts, nothing to undo.
    void Reset();

    ColorPalette& Palette() { return m_palette; }
    const ColorPalette& Palette() const { return m_palette; }
    FontTable& Fonts() { return m_fonts; }
    const FontTable& Fonts() const { return m_fonts; }
    UndoHistory& History() { return m_history; }
    const UndoHistory& History() const { return m_history; }

    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Applies the last user edit backwards (or forwards again); false when there is none.
    bool Undo();
    bool Redo();

    void SetChangeListener(std::function<void()> listener) { m_listener = std::move(listener); }
    void NotifyChanged() const
    {
        if (m_listener)
            m_listener();
    }

private:
    QString NewLabel() const;
    void Apply(const CellsSnapshot& snapshot);

    std::vector<Worksheet> m_sheets;
    int m_current = 0;
    ColorPalette m_palette;
    FontTable m_fonts;
    UndoHistory m_history;
    bool m_readOnly = false;
    std::function<void()> m_listener;
};

} // namespace oxsheet
