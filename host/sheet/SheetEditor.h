#pragma once

#include "CellRange.h"
#include "SheetCell.h"
#include "Workbook.h"

#include <vector>

namespace oxsheet
{

// The edits that the user makes (typing, cut, paste) and that the undo history records,
// and the control's clipboard of cells.
class SheetEditor
{
public:
    explicit SheetEditor(Workbook& workbook) : m_workbook(workbook) {}

    // Keeps the cells and puts their text, tab-separated, on the system clipboard.
    void Copy(int sheet, const CellRange& range);
    // Copy, then the contents of the cells are cleared.
    void Cut(int sheet, const CellRange& range);
    // The clipboard's cells with their first cell at (row, col), clipped to the sheet;
    // false when the clipboard is empty.
    bool Paste(int sheet, int row, int col);
    // The cells a paste at (row, col) would write; false when the clipboard is empty.
    bool PasteTarget(int sheet, int row, int col, CellRange& range) const;
    // Typed text: a number when it reads as one, else text.
    void EditText(int sheet, int row, int col, const QString& text);

private:
    // Runs an edit of a range and records it for undo.
    template <typename Edit> void RecordedEdit(int sheet, const CellRange& range, Edit edit);

    Workbook& m_workbook;
    CellRange m_clipRange;
    std::vector<SheetCell> m_clipCells;
};

} // namespace oxsheet
