#pragma once

#include "CellRange.h"

namespace oxsheet
{

// The selected rectangle of a sheet, its current cell, and a walk over its cells row by
// row for the first/next requests.
class SheetSelection
{
public:
    bool IsEmpty() const { return m_empty; }
    const CellRange& Range() const { return m_range; }
    // Corners in any order; the current cell becomes the first given corner.
    void Select(const CellRange& corners);
    void Clear();

    // The first cell of the walk; false for an empty selection.
    bool First(int& row, int& col);
    // The cell after the previous one; false when the walk is over.
    bool Next(int& row, int& col);

    int CurrentRow() const { return m_currentRow; }
    int CurrentCol() const { return m_currentCol; }

private:
    CellRange m_range;
    bool m_empty = true;
    int m_currentRow = 0;
    int m_currentCol = 0;
    int m_walkRow = 0;
    int m_walkCol = 0;
};

} // namespace oxsheet
