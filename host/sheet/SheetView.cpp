/*
 * Shows the current sheet in a Qt table and carries user actions back to the workbook. Each model
 * reset leads to ApplyLayout, which copies merges, grid lines, sizes and selection from the sheet
 * into the table; in the other direction, TakeSelection stores what the user selects. A flag keeps
 * the first path from setting off the second. Key commands that change cells go through UserEdit,
 * which checks permission and then announces the change. Sheet ranges count from 1 and table
 * indexes from 0, hence the shifts by one.
 */
#include "SheetView.h"

#include "SheetBorderPainter.h"
#include "SheetCellDelegate.h"
#include "SheetControl.h"
#include "SheetTableModel.h"

#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace oxsheet
{

namespace
{

// The size most lines have, so that only the others need a size of their own.
int CommonSize(const AxisSizes& sizes, int count)
{
    QHash<int, int> counts;
    const int custom = std::min(count, sizes.LastCustom());
    for (int i = 1; i <= custom; ++i)
        ++counts[sizes.Size(i)];
    // Lines after the last custom one all have the default size and are counted in one go: with
    // 1000 rows and the last custom one at 10, this adds 990.
    counts[sizes.DefaultSize()] += count - custom;
    int best = sizes.DefaultSize();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
    {
        // The strict comparison lets the default size win a tie against any other size.
        if (it.value() > counts.value(best))
            best = it.key();
    }
    return best;
}

void ApplyAxis(QHeaderView& header, const AxisSizes& sizes, int count)
{
    const int common = CommonSize(sizes, count);
    header.setMinimumSectionSize(1);
    header.setDefaultSectionSize(common);
    for (int i = 1; i <= count; ++i)
    {
        const int size = sizes.Size(i);
        // The second test catches a section still wide or narrow from an earlier layout, although
        // its line now has the common size. Sections that already fit are left alone, which saves
        // a resize for most lines of a large sheet.
        if (size != common || header.sectionSize(i - 1) != common)
            header.resizeSection(i - 1, size);
    }
}

} // namespace

SheetView::SheetView(SheetControl& control, QWidget* parent)
    : QTableView(parent), m_control(control), m_model(new SheetTableModel(control, this))
{
    setModel(m_model);
    setItemDelegate(new SheetCellDelegate(*m_model, this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Connected after setModel, so the table has handled the reset itself before ApplyLayout puts
    // spans, sizes and selection back.
    connect(m_model, &QAbstractItemModel::modelReset, this, &SheetView::ApplyLayout);
    // The selection model comes from setModel above; setting another model later would replace it
    // and leave this connection behind.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &SheetView::TakeSelection);
    ApplyLayout();
}

// Cut is checked against the cells it empties and paste against the cells it would fill. Copy
// changes nothing and skips UserEdit, while undo and redo have no range to check and depend only
// on the read-only state. A command that UserEdit turns down still counts as handled.
void SheetView::keyPressEvent(QKeyEvent* event)
{
    CellRange range;
    const bool selected = SelectedRange(range);
    const int sheet = m_control.GetWorkbook().CurrentIndex();
    CellRange target;
    if (event->matches(QKeySequence::Copy) && selected && m_control.AllowsCopy())
        m_control.Editor().Copy(sheet, range);
    else if (event->matches(QKeySequence::Cut) && selected && m_control.AllowsCut())
        UserEdit(&range, [&]() { m_control.Editor().Cut(sheet, range); });
    else if (event->matches(QKeySequence::Paste) && selected && m_control.AllowsPaste() &&
             m_control.Editor().PasteTarget(sheet, range.firstRow, range.firstCol, target))
        UserEdit(&target, [&]() { m_control.Editor().Paste(sheet, target.firstRow, target.firstCol); });
    else if (event->matches(QKeySequence::Undo))
        UserEdit(nullptr, [&]() { m_control.GetWorkbook().Undo(); });
    else if (event->matches(QKeySequence::Redo))
        UserEdit(nullptr, [&]() { m_control.GetWorkbook().Redo(); });
    else
    {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SheetView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QRect area = viewport()->rect();
    // rowAt and columnAt answer -1 where no line lies. At the top left that becomes the first
    // line, at the bottom right the last one, as when the sheet is smaller than the window.
    const int firstRow = std::max(0, rowAt(area.top()));
    const int lastRow = rowAt(area.bottom()) < 0 ? m_model->rowCount() - 1 : rowAt(area.bottom());
    const int firstCol = std::max(0, columnAt(area.left()));
    const int lastCol = columnAt(area.right()) < 0 ? m_model->columnCount() - 1 : columnAt(area.right());
    const Worksheet& sheet = m_control.GetWorkbook().Current();
    QPainter painter(viewport());
    for (int row = firstRow; row <= lastRow; ++row)
    {
        for (int col = firstCol; col <= lastCol; ++col)
        {
            // A merge draws once, at its first visible cell, with the borders of its first
            // cell around its whole area.
            QModelIndex index = m_model->index(row, col);
            if (const CellRange* merge = sheet.Merges().Find(row + 1, col + 1))
            {
                // For a merge of sheet rows 3 to 5 with table row 3 as the first visible one,
                // max(3, 2) picks row 3, so the merge is still drawn when its first row has
                // scrolled away.
                if (row != std::max(firstRow, merge->firstRow - 1) ||
                    col != std::max(firstCol, merge->firstCol - 1))
                    continue;
                index = m_model->index(merge->firstRow - 1, merge->firstCol - 1);
            }
            const SheetCell* cell = m_model->ShownCell(index);
            if (cell)
                SheetBorderPainter::Paint(painter, visualRect(index), area, cell->style,
                                          m_model->PaletteColor(cell->style.borderColor, Qt::black));
        }
    }
}

void SheetView::ApplyLayout()
{
    // Clearing and setting the selection below emits selectionChanged; without this flag
    // TakeSelection would answer by overwriting the sheet's selection while it is being read.
    m_applying = true;
    const Worksheet& sheet = m_control.GetWorkbook().Current();
    clearSpans();
    for (const CellRange& merge : sheet.Merges().All())
    {
        // A merge that reaches past the present size of the sheet gets no span.
        if (merge.lastRow <= sheet.RowCount() && merge.lastCol <= sheet.ColCount())
            setSpan(merge.firstRow - 1, merge.firstCol - 1, merge.RowCount(), merge.ColCount());
    }
    setShowGrid(sheet.ShowsGridLines());
    ApplySizes();
    ApplySelection();
    m_applying = false;
}

void SheetView::ApplySizes()
{
    const Worksheet& sheet = m_control.GetWorkbook().Current();
    ApplyAxis(*verticalHeader(), sheet.RowHeights(), sheet.RowCount());
    ApplyAxis(*horizontalHeader(), sheet.ColWidths(), sheet.ColCount());
}

// The sheet's selection is the lasting one: a model reset empties the table's, and this restores
// it.
void SheetView::ApplySelection()
{
    const SheetSelection& selection = m_control.GetWorkbook().Current().Selection();
    selectionModel()->clearSelection();
    if (selection.IsEmpty())
        return;
    const CellRange& range = selection.Range();
    const QItemSelection cells(m_model->index(range.firstRow - 1, range.firstCol - 1),
                               m_model->index(range.lastRow - 1, range.lastCol - 1));
    selectionModel()->select(cells, QItemSelectionModel::ClearAndSelect);
}

void SheetView::TakeSelection()
{
    if (m_applying)
        return;
    SheetSelection& selection = m_control.GetWorkbook().Current().Selection();
    CellRange range;
    // The range arrives with its corners in order, so the sheet's current cell becomes the top
    // left one, wherever the user began to drag.
    if (SelectedRange(range))
        selection.Select(range);
    else
        selection.Clear();
}

bool SheetView::SelectedRange(CellRange& range) const
{
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    if (indexes.isEmpty())
        return false;
    // Starts from one index and widens to the smallest rectangle around them all, so the order in
    // which Qt lists them does not matter.
    range = CellRange{indexes.front().row() + 1, indexes.front().column() + 1, indexes.front().row() + 1,
                      indexes.front().column() + 1};
    for (const QModelIndex& index : indexes)
    {
        range.firstRow = std::min(range.firstRow, index.row() + 1);
        range.firstCol = std::min(range.firstCol, index.column() + 1);
        range.lastRow = std::max(range.lastRow, index.row() + 1);
        range.lastCol = std::max(range.lastCol, index.column() + 1);
    }
    return true;
}

bool SheetView::IsEditable(const CellRange& range) const
{
    // One locked cell is enough to refuse the whole range, so an edit is never applied to part of
    // it.
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        for (int col = range.firstCol; col <= range.lastCol; ++col)
        {
            if (!(m_model->flags(m_model->index(row - 1, col - 1)) & Qt::ItemIsEditable))
                return false;
        }
    }
    return true;
}

template <typename Edit> void SheetView::UserEdit(const CellRange* range, Edit edit)
{
    if (m_control.GetWorkbook().IsReadOnly() || (range && !IsEditable(*range)))
        return;
    // The edit comes first, so that whoever is notified finds the workbook already changed.
    edit();
    m_control.GetWorkbook().NotifyChanged();
}

} // namespace oxsheet
