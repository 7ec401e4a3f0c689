#pragma once

#include "AxisSizes.h"
#include "CellGrid.h"
#include "MergeMap.h"
#include "SheetSelection.h"

#include <QString>

namespace oxsheet
{

// One sheet: its label, its extent, cells, merges, sizes, selection and grid lines.
class Worksheet
{
public:
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxCols = 16384;
    static constexpr int DefaultRows = 100;
    static constexpr int DefaultCols = 26;
    static constexpr int DefaultRowHeight = 20; // pixels
    static constexpr int DefaultColWidth = 68;  // pixels

    explicit Worksheet(const QString& label);

    const QString& Label() const { return m_label; }
    void SetLabel(const QString& label) { m_label = label; }

    int RowCount() const { return m_rowCount; }
    int ColCount() const { return m_colCount; }
    // Shrinking drops the cells, merges and sizes beyond the new extent.
    void SetRowCount(int rows);
    void SetColCount(int cols);
    bool Contains(int row, int col) const;

    CellGrid& Cells() { return m_cells; }
    const CellGrid& Cells() const { return m_cells; }
    MergeMap& Merges() { return m_merges; }
    const MergeMap& Merges() const { return m_merges; }
    AxisSizes& RowHeights() { return m_rowHeights; }
    const AxisSizes& RowHeights() const { return m_rowHeights; }
    AxisSizes& ColWidths() { return m_colWidths; }
    const AxisSizes& ColWidths() const { return m_colWidths; }
    SheetSelection& Selection() { return m_selection; }
    const SheetSelection& Selection() const { return m_selection; }

    bool ShowsGridLines() const { return m_gridLines; }
    void SetShowGridLines(bool show) { m_gridLines = show; }

    // Inserted lines are blank; merges and sizes move with their lines.
    void InsertRows(int row, int count);
    void RemoveRows(int row, int count);
    void InsertCols(int col, int count);

    // The cell that shows at a place: the first cell of its merge, or itself.
    const SheetCell* ShownCell(int row, int col) const;

private:
    // Drops the cells, merges and sizes beyond the given lines, and the selection.
    void Shrink(int rows, int cols);

    QString m_label;
    int m_rowCount = DefaultRows;
    int m_colCount = DefaultCols;
    CellGrid m_cells;
    MergeMap m_merges;
    AxisSizes m_rowHeights{DefaultRowHeight};
    AxisSizes m_colWidths{DefaultColWidth};
    SheetSelection m_selection;
    bool m_gridLines = true;
};

} // namespace oxsheet
