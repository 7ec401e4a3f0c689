#pragma once

#include "CellRange.h"

#include <vector>

namespace oxsheet
{

// The merged ranges of a sheet, none overlapping, with a per-row index so that finding
// the merge of a cell does not scan every merge.
class MergeMap
{
public:
    // Adds a merge of more than one cell, dropping every merge it overlaps.
    void Add(const CellRange& range);
    // Drops the merges that intersect the range; answers how many.
    int RemoveIntersecting(const CellRange& range);
    const CellRange* Find(int row, int col) const;
    const std::vector<CellRange>& All() const { return m_merges; }
    bool IsEmpty() const { return m_merges.empty(); }
    void Clear();

    // Structural edits: merges move with their cells, grow when cells are inserted
    // inside them and shrink (or vanish) when their cells are removed.
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);
    void InsertCols(int col, int count);
    void Truncate(int rows, int cols);

private:
    // Lines inserted before line at, on the axis given by the range's two members.
    void InsertLines(int CellRange::*first, int CellRange::*last, int at, int count);
    void IndexMerge(int index);
    void UnindexMerge(int index);
    void RemoveAt(int index);
    void Rebuild(std::vector<CellRange> merges);

    std::vector<CellRange> m_merges;
    std::vector<std::vector<int>> m_byRow; // row - 1 -> indexes into m_merges
};

} // namespace oxsheet
