/*
 * Describes a rectangle by two inclusive corners and answers questions of size, containment and
 * overlap.
 */
#pragma once

#include <algorithm>

namespace oxsheet
{

// A rectangle of cells, rows and columns counted from 1, both corners included.
struct CellRange
{
    // The default is the single cell (0, 0), which lies outside a sheet counted from 1 but is not
    // inverted.
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;

    // Rows 2 to 4 give 3; an inverted range gives 0 or less.
    int RowCount() const { return lastRow - firstRow + 1; }
    int ColCount() const { return lastCol - firstCol + 1; }
    bool IsSingleCell() const { return firstRow == lastRow && firstCol == lastCol; }
    bool IsInverted() const { return lastRow < firstRow || lastCol < firstCol; }
    bool Contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
    bool Intersects(const CellRange& other) const
    {
        // Rows 1-3 and 3-5 give max 3 <= min 3, so sharing one row is enough if the columns meet
        // too.
        return std::max(firstRow, other.firstRow) <= std::min(lastRow, other.lastRow) &&
               std::max(firstCol, other.firstCol) <= std::min(lastCol, other.lastCol);
    }
    bool operator==(const CellRange& other) const
    {
        return firstRow == other.firstRow && firstCol == other.firstCol && lastRow == other.lastRow &&
               lastCol == other.lastCol;
    }
};

} // namespace oxsheet
