/*
 * Carries out the user's edits on a workbook and keeps the cells copied last. Copy fills that
 * store, Cut goes through Copy before it clears, and Paste reads the store; the system clipboard
 * only receives text and is not read back. Cut, Paste and EditText change cells through
 * RecordedEdit, which hands the history one step per call. Sheet indexes and positions are not
 * checked here, so callers do that first.
 */
#include "SheetEditor.h"

#include "CellText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>

namespace oxsheet
{

void SheetEditor::Copy(int sheet, const CellRange& range)
{
    m_clipRange = range;
    m_clipCells = m_workbook.Sheet(sheet).Cells().Copy(range);
    QStringList lines;
    // One iterator runs through both loops, so the grid's copy must hold the cells row by row,
    // RowCount times ColCount of them.
    auto cell = m_clipCells.begin();
    for (int row = 0; row < range.RowCount(); ++row)
    {
        QStringList fields;
        for (int col = 0; col < range.ColCount(); ++col, ++cell)
            fields.append(ShownText(*cell));
        lines.append(fields.join(QLatin1Char('\t')));
    }
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void SheetEditor::Cut(int sheet, const CellRange& range)
{
    Copy(sheet, range);
    RecordedEdit(sheet, range,
                 [&](CellGrid& cells)
                 {
                     for (int row = range.firstRow; row <= range.lastRow; ++row)
                     {
                         for (int col = range.firstCol; col <= range.lastCol; ++col)
                         {
                             if (cells.Find(row, col))
                                 cells.At(row, col).ClearContent();
                         }
                     }
                 });
}

bool SheetEditor::PasteTarget(int sheet, int row, int col, CellRange& range) const
{
    if (m_clipCells.empty())
        return false;
    const Worksheet& target = m_workbook.Sheet(sheet);
    // A clip of 3 rows pasted at row 9 of a 10-row sheet ends at min(10, 9 + 3 - 1) = 10, so two
    // rows are written.
    range = CellRange{row, col, std::min(target.RowCount(), row + m_clipRange.RowCount() - 1),
                      std::min(target.ColCount(), col + m_clipRange.ColCount() - 1)};
    return true;
}

bool SheetEditor::Paste(int sheet, int row, int col)
{
    CellRange range;
    if (!PasteTarget(sheet, row, col, range))
        return false;
    std::vector<SheetCell> clipped;
    for (int r = 0; r < range.RowCount(); ++r)
    {
        // Steps by the full width of the clip but takes only the columns that fit. With 4 columns
        // clipped and 3 fitting, the second row takes cells 4 to 6 and skips cell 7.
        const auto first = m_clipCells.begin() + r * m_clipRange.ColCount();
        clipped.insert(clipped.end(), first, first + range.ColCount());
    }
    RecordedEdit(sheet, range, [&](CellGrid& cells) { cells.Restore(range, clipped); });
    return true;
}

void SheetEditor::EditText(int sheet, int row, int col, const QString& text)
{
    const CellRange range{row, col, row, col};
    RecordedEdit(sheet, range,
                 [&](CellGrid& cells)
                 {
                     bool isNumber = false;
                     // The C locale reads a decimal point alike on every machine. Trimming serves
                     // only this test; text that is no number is stored with its spaces.
                     const double number = QLocale::c().toDouble(text.trimmed(), &isNumber);
                     SheetCell& cell = cells.At(row, col);
                     if (isNumber)
                         cell.SetNumber(number);
                     else
                         cell.SetText(text);
                 });
}

template <typename Edit> void SheetEditor::RecordedEdit(int sheet, const CellRange& range, Edit edit)
{
    CellGrid& cells = m_workbook.Sheet(sheet).Cells();
    UndoStep step;
    // This copy has to be taken before the edit runs, or undo would restore the edited cells.
    step.before = CellsSnapshot{sheet, range, cells.Copy(range)};
    edit(cells);
    step.after = CellsSnapshot{sheet, range, cells.Copy(range)};
    m_workbook.History().Record(std::move(step));
}

} // namespace oxsheet
