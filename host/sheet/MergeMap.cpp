/*
 * Stores merges in a flat list and files each one's list index under every row it covers. Add,
 * RemoveIntersecting and RemoveAt update both structures in step, while row and column edits
 * change a copy of the list and have Rebuild index it afresh. Rows and columns count from 1.
 */
#include "MergeMap.h"

#include <algorithm>

namespace oxsheet
{

namespace
{

// Where an index counted from 1 goes when count lines are inserted before line at.
int Shifted(int index, int at, int count)
{
    // Inserting 2 lines at 3 turns the span 2..4 into 2..6 and moves 3..4 to 5..6.
    return index >= at ? index + count : index;
}

// A span [first, last] after removing count lines from at; last < first when nothing stays.
void RemoveLines(int& first, int& last, int at, int count)
{
    // Removing 2 lines from 3 makes removedLast 4: the span 2..6 becomes 2..4, 4..6 becomes 3..4,
    // and 3..4 becomes the inverted 3..2.
    const int removedLast = at + count - 1;
    const auto map = [&](int index, bool isFirst)
    {
        if (index < at)
            return index;
        if (index > removedLast)
            return index - count;
        return isFirst ? at : at - 1;
    };
    first = map(first, true);
    last = map(last, false);
}

} // namespace

void MergeMap::Add(const CellRange& range)
{
    // Clearing overlaps first leaves at most one merge on a cell, so Find can return its first
    // hit.
    RemoveIntersecting(range);
    m_merges.push_back(range);
    IndexMerge(static_cast<int>(m_merges.size()) - 1);
}

int MergeMap::RemoveIntersecting(const CellRange& range)
{
    std::vector<int> hits;
    // Rows beyond the index hold no merges, and the clamp keeps the loop inside m_byRow.
    const int lastRow = std::min(range.lastRow, static_cast<int>(m_byRow.size()));
    for (int row = range.firstRow; row <= lastRow; ++row)
    {
        for (int index : m_byRow[row - 1])
        {
            if (m_merges[index].Intersects(range))
                hits.push_back(index);
        }
    }
    // A merge spanning several rows is hit once per row; a duplicate would remove a second,
    // unrelated merge and inflate the count.
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    // Highest first: removal moves the last merge into the freed place.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        RemoveAt(*it);
    return static_cast<int>(hits.size());
}

const CellRange* MergeMap::Find(int row, int col) const
{
    if (row < 1 || row > static_cast<int>(m_byRow.size()))
        return nullptr;
    for (int index : m_byRow[row - 1])
    {
        if (m_merges[index].Contains(row, col))
            return &m_merges[index];
    }
    // The pointers returned above point into m_merges, so they last only until the map changes.
    return nullptr;
}

void MergeMap::Clear()
{
    m_merges.clear();
    m_byRow.clear();
}

void MergeMap::InsertRows(int row, int count)
{
    InsertLines(&CellRange::firstRow, &CellRange::lastRow, row, count);
}

void MergeMap::RemoveRows(int row, int count)
{
    std::vector<CellRange> merges = m_merges;
    for (CellRange& merge : merges)
        RemoveLines(merge.firstRow, merge.lastRow, row, count);
    Rebuild(std::move(merges));
}

void MergeMap::InsertCols(int col, int count)
{
    InsertLines(&CellRange::firstCol, &CellRange::lastCol, col, count);
}

void MergeMap::InsertLines(int CellRange::*first, int CellRange::*last, int at, int count)
{
    std::vector<CellRange> merges = m_merges;
    for (CellRange& merge : merges)
    {
        merge.*first = Shifted(merge.*first, at, count);
        merge.*last = Shifted(merge.*last, at, count);
    }
    Rebuild(std::move(merges));
}

void MergeMap::Truncate(int rows, int cols)
{
    std::vector<CellRange> merges = m_merges;
    for (CellRange& merge : merges)
    {
        // A merge starting past the limit turns inverted, such as rows 8..9 cut to 5 giving 8..5,
        // and Rebuild drops it.
        merge.lastRow = std::min(merge.lastRow, rows);
        merge.lastCol = std::min(merge.lastCol, cols);
    }
    Rebuild(std::move(merges));
}

void MergeMap::IndexMerge(int index)
{
    const CellRange& merge = m_merges[index];
    if (merge.lastRow > static_cast<int>(m_byRow.size()))
        m_byRow.resize(merge.lastRow);
    for (int row = merge.firstRow; row <= merge.lastRow; ++row)
        m_byRow[row - 1].push_back(index);
}

void MergeMap::UnindexMerge(int index)
{
    const CellRange& merge = m_merges[index];
    for (int row = merge.firstRow; row <= merge.lastRow; ++row)
    {
        std::vector<int>& indexes = m_byRow[row - 1];
        indexes.erase(std::remove(indexes.begin(), indexes.end(), index), indexes.end());
    }
}

void MergeMap::RemoveAt(int index)
{
    // Unindexing reads the merge's rows, so it must come before the slot is overwritten.
    UnindexMerge(index);
    const int last = static_cast<int>(m_merges.size()) - 1;
    if (index != last)
    {
        // The last merge is filed under its old index, which has to go before it is filed again
        // under the new one.
        UnindexMerge(last);
        m_merges[index] = m_merges[last];
        m_merges.pop_back();
        IndexMerge(index);
        return;
    }
    m_merges.pop_back();
}

void MergeMap::Rebuild(std::vector<CellRange> merges)
{
    Clear();
    for (const CellRange& merge : merges)
    {
        // An edit can leave nothing of a merge or shrink it to one cell, as when row 3 of a
        // one-column merge over rows 2..3 is removed; neither is kept.
        if (!merge.IsInverted() && !merge.IsSingleCell())
        {
            m_merges.push_back(merge);
            IndexMerge(static_cast<int>(m_merges.size()) - 1);
        }
    }
}

} // namespace oxsheet
