#pragma once

#include "CellRange.h"
#include "SheetCell.h"

#include <vector>

namespace oxsheet
{

// The cells of a sheet, row by row; a row holds cells up to its last touched column, and
// untouched cells are blank. Rows and columns count from 1.
class CellGrid
{
public:
    const SheetCell* Find(int row, int col) const;
    // The cell, made when it did not exist yet.
    SheetCell& At(int row, int col);

    // Rows 1 .. StoredRows() may hold cells; Row(r) is empty for a row without any.
    int StoredRows() const { return static_cast<int>(m_rows.size()); }
    const std::vector<SheetCell>& Row(int row) const { return m_rows[row - 1]; }

    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);
    void InsertCols(int col, int count);
    // Drops every cell beyond the given row and column counts.
    void Truncate(int rows, int cols);
    void Clear() { m_rows.clear(); }

    std::vector<SheetCell> Copy(const CellRange& range) const;
    // Puts cells (row by row, as Copy gives them) into the range.
    void Restore(const CellRange& range, const std::vector<SheetCell>& cells);

private:
    std::vector<std::vector<SheetCell>> m_rows;
};

} // namespace oxsheet
