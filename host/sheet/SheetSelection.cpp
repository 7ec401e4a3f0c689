/*
 * Keeps a selection as an ordered, 1-based rectangle and walks its cells from left to right, then
 * down. First starts the walk and Next continues it; a new selection ends any walk under way.
 */
#include "SheetSelection.h"

#include <algorithm>

namespace oxsheet
{

void SheetSelection::Select(const CellRange& corners)
{
    m_range =
        CellRange{std::min(corners.firstRow, corners.lastRow), std::min(corners.firstCol, corners.lastCol),
                  std::max(corners.firstRow, corners.lastRow), std::max(corners.firstCol, corners.lastCol)};
    m_empty = false;
    m_currentRow = corners.firstRow;
    m_currentCol = corners.firstCol;
    // Row 0 lies outside the 1-based sheet and marks a walk not started, so Next fails until First
    // is called.
    m_walkRow = 0;
    m_walkCol = 0;
}

void SheetSelection::Clear()
{
    *this = SheetSelection();
}

bool SheetSelection::First(int& row, int& col)
{
    if (m_empty)
        return false;
    m_walkRow = m_range.firstRow;
    m_walkCol = m_range.firstCol;
    row = m_walkRow;
    col = m_walkCol;
    return true;
}

bool SheetSelection::Next(int& row, int& col)
{
    // Rows 2 to 3 and columns 1 to 2 give (2,1), (2,2), (3,1), (3,2); the walk then rests on row 4
    // and further calls keep failing.
    if (m_empty || m_walkRow == 0 || m_walkRow > m_range.lastRow)
        return false;
    if (++m_walkCol > m_range.lastCol)
    {
        m_walkCol = m_range.firstCol;
        ++m_walkRow;
    }
    if (m_walkRow > m_range.lastRow)
        return false;
    row = m_walkRow;
    col = m_walkCol;
    return true;
}

} // namespace oxsheet
