/*
 * Keeps a workbook's sheet list, current index and undo history in step with each other. Adding,
 * deleting or resetting sheets discards the history, because a snapshot names its sheet by index
 * and would land on the wrong sheet once the indexes shift. Undo and Redo take a step from the
 * history and hand its before or after cells to Apply.
 */
#include "Workbook.h"

#include <QRegularExpression>

#include <algorithm>

namespace oxsheet
{

Workbook::Workbook()
{
    Reset();
}

void Workbook::InsertSheets(int index, int count)
{
    for (int i = 0; i < count; ++i)
        m_sheets.insert(m_sheets.begin() + index + i, Worksheet(NewLabel()));
    // The same sheet stays current: with sheet 2 current, two sheets inserted at 1 make it sheet
    // 4.
    if (m_current >= index)
        m_current += count;
    m_history.Discard();
}

void Workbook::DeleteSheets(int first, int count)
{
    const int last = std::min(SheetCount(), first + count);
    m_sheets.erase(m_sheets.begin() + first, m_sheets.begin() + last);
    if (m_sheets.empty())
        m_sheets.emplace_back(NewLabel());
    // Of five sheets with 4 current, deleting two from 1 gives last = 3 and moves the current
    // index to 2. If the current sheet itself is deleted, the sheet now at first takes over, or
    // the last sheet when nothing follows.
    if (m_current >= last)
        m_current -= last - first;
    else if (m_current >= first)
        m_current = std::min(first, SheetCount() - 1);
    m_history.Discard();
}

bool Workbook::IsLabelAcceptable(int index, const QString& label) const
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (label.trimmed().isEmpty() || label.size() > MaxLabelLength || label.contains(forbidden) ||
        label.startsWith(QLatin1Char('\'')) || label.endsWith(QLatin1Char('\'')))
        return false;
    for (int i = 0; i < SheetCount(); ++i)
    {
        if (i != index && m_sheets[i].Label().compare(label, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

void Workbook::Reset()
{
    // Cleared before NewLabel runs, so that no old label is in the way and the new sheet is
    // "Sheet1".
    m_sheets.clear();
    m_sheets.emplace_back(NewLabel());
    m_current = 0;
    m_palette.Reset();
    m_fonts.Reset();
    m_history.Discard();
}

bool Workbook::Undo()
{
    if (!m_history.CanUndo())
        return false;
    Apply(m_history.TakeUndo().before);
    return true;
}

bool Workbook::Redo()
{
    if (!m_history.CanRedo())
        return false;
    Apply(m_history.TakeRedo().after);
    return true;
}

QString Workbook::NewLabel() const
{
    for (int number = 1;; ++number)
    {
        const QString label = QStringLiteral("Sheet%1").arg(number);
        const bool used = std::any_of(m_sheets.begin(), m_sheets.end(),
                                      [&](const Worksheet& sheet)
                                      { return sheet.Label().compare(label, Qt::CaseInsensitive) == 0; });
        if (!used)
            return label;
    }
}

void Workbook::Apply(const CellsSnapshot& snapshot)
{
    if (HasSheet(snapshot.sheet))
        m_sheets[snapshot.sheet].Cells().Restore(snapshot.range, snapshot.cells);
}

} // namespace oxsheet
