/*
 * Stores cells in rows of uneven length that grow only when a cell is touched. Find reads without
 * growing and answers null outside the stored area, while At creates whatever is needed up to the
 * cell. Copy and Restore pass a range as a flat list, row by row.
 */
#include "CellGrid.h"

#include <algorithm>

namespace oxsheet
{

const SheetCell* CellGrid::Find(int row, int col) const
{
    if (row < 1 || row > StoredRows())
        return nullptr;
    const std::vector<SheetCell>& cells = m_rows[row - 1];
    if (col < 1 || col > static_cast<int>(cells.size()))
        return nullptr;
    return &cells[col - 1];
}

// Both indexes must be at least 1. A later At or InsertCols may move the row's cells, so the
// reference should not be kept across them.
SheetCell& CellGrid::At(int row, int col)
{
    if (row > StoredRows())
        m_rows.resize(row);
    std::vector<SheetCell>& cells = m_rows[row - 1];
    if (col > static_cast<int>(cells.size()))
        cells.resize(col);
    return cells[col - 1];
}

void CellGrid::InsertRows(int row, int count)
{
    // Beyond the stored rows everything is blank already, so there is nothing to shift.
    if (row > StoredRows())
        return;
    m_rows.insert(m_rows.begin() + (row - 1), count, std::vector<SheetCell>());
}

void CellGrid::RemoveRows(int row, int count)
{
    if (row > StoredRows())
        return;
    // With 5 rows stored, removing 10 from row 4 gives min(5, 13) = 5, so rows 4 and 5 are erased.
    const int last = std::min(StoredRows(), row - 1 + count);
    m_rows.erase(m_rows.begin() + (row - 1), m_rows.begin() + last);
}

void CellGrid::InsertCols(int col, int count)
{
    for (std::vector<SheetCell>& cells : m_rows)
    {
        if (col <= static_cast<int>(cells.size()))
            cells.insert(cells.begin() + (col - 1), count, SheetCell());
    }
}

void CellGrid::Truncate(int rows, int cols)
{
    if (StoredRows() > rows)
        m_rows.resize(rows);
    for (std::vector<SheetCell>& cells : m_rows)
    {
        if (static_cast<int>(cells.size()) > cols)
            cells.resize(cols);
    }
}

std::vector<SheetCell> CellGrid::Copy(const CellRange& range) const
{
    std::vector<SheetCell> cells;
    cells.reserve(static_cast<std::size_t>(range.RowCount()) * range.ColCount());
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int col = range.firstCol; col <= range.lastCol; ++col)
        {
            const SheetCell* cell = Find(row, col);
            cells.push_back(cell ? *cell : SheetCell());
        }
    }
    return cells;
}

void CellGrid::Restore(const CellRange& range, const std::vector<SheetCell>& cells)
{
    auto next = cells.begin();
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        // `next` runs on across rows; a list shorter than the range leaves the remaining cells
        // unchanged.
        for (int col = range.firstCol; col <= range.lastCol && next != cells.end(); ++col, ++next)
        {
            // A blank is written only over a stored cell: it clears old content there without
            // growing the grid elsewhere.
            if (!next->IsBlank() || Find(row, col))
                At(row, col) = *next;
        }
    }
}

} // namespace oxsheet
