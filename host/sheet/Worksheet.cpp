/*
 * Changes a sheet's extent while keeping its cells, merges, line sizes and selection in line with
 * it. Rows and columns count from 1. The inserting and removing methods first clamp the count,
 * then pass the same clamped value to each part, and clear the selection, whose places may no
 * longer match.
 */
#include "Worksheet.h"

#include <algorithm>

namespace oxsheet
{

Worksheet::Worksheet(const QString& label) : m_label(label) {}

void Worksheet::SetRowCount(int rows)
{
    // MaxCols as the other bound means that only rows are cut.
    if (rows < m_rowCount)
        Shrink(rows, MaxCols);
    m_rowCount = rows;
}

void Worksheet::SetColCount(int cols)
{
    if (cols < m_colCount)
        Shrink(MaxRows, cols);
    m_colCount = cols;
}

void Worksheet::Shrink(int rows, int cols)
{
    m_cells.Truncate(rows, cols);
    m_merges.Truncate(rows, cols);
    m_rowHeights.Truncate(rows);
    m_colWidths.Truncate(cols);
    m_selection.Clear();
}

bool Worksheet::Contains(int row, int col) const
{
    return row >= 1 && row <= m_rowCount && col >= 1 && col <= m_colCount;
}

void Worksheet::InsertRows(int row, int count)
{
    // The sheet stops at MaxRows: with 1048570 rows, inserting 10 adds 6.
    count = std::min(count, MaxRows - m_rowCount);
    m_cells.InsertRows(row, count);
    m_merges.InsertRows(row, count);
    m_rowHeights.Insert(row, count);
    m_selection.Clear();
    m_rowCount += count;
}

void Worksheet::RemoveRows(int row, int count)
{
    // Removing 10 rows from row 98 of 100 becomes 3, which leaves 97.
    count = std::min(count, m_rowCount - row + 1);
    m_cells.RemoveRows(row, count);
    m_merges.RemoveRows(row, count);
    m_rowHeights.Remove(row, count);
    m_selection.Clear();
    m_rowCount -= count;
}

void Worksheet::InsertCols(int col, int count)
{
    count = std::min(count, MaxCols - m_colCount);
    m_cells.InsertCols(col, count);
    m_merges.InsertCols(col, count);
    m_colWidths.Insert(col, count);
    m_selection.Clear();
    m_colCount += count;
}

const SheetCell* Worksheet::ShownCell(int row, int col) const
{
    const CellRange* merge = m_merges.Find(row, col);
    return merge ? m_cells.Find(merge->firstRow, merge->firstCol) : m_cells.Find(row, col);
}

} // namespace oxsheet
