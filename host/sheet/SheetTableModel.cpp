/*
 * Serves the workbook's current sheet to Qt views, reading cells live but reporting row and column
 * counts that it caches. A workbook change reaches the listener set in the constructor, which
 * queues one reset; that reset refreshes the counts later, from the event loop. Until then a view
 * may ask for cells that are gone, so reads, flags and edits check each index against the sheet
 * first. Edits go through the control's editor.
 */
#include "SheetTableModel.h"

#include "CellText.h"
#include "SheetCellNames.h"
#include "SheetControl.h"

#include <QBrush>

namespace oxsheet
{

namespace
{

// A cell without a horizontal flag keeps the default: numbers right, everything else left. Without
// a vertical flag it sits at the bottom. For example, 34 masks to 2 (Right) and 32 (VCenter).
Qt::Alignment QtAlignment(const SheetCell& cell)
{
    Qt::Alignment horizontal = cell.kind == CellKind::Number ? Qt::AlignRight : Qt::AlignLeft;
    switch (cell.style.alignment & Align::HorizontalMask)
    {
    case Align::Left:
        horizontal = Qt::AlignLeft;
        break;
    case Align::Right:
        horizontal = Qt::AlignRight;
        break;
    case Align::Center:
        horizontal = Qt::AlignHCenter;
        break;
    case Align::Justify:
        horizontal = Qt::AlignJustify;
        break;
    }
    switch (cell.style.alignment & Align::VerticalMask)
    {
    case Align::Top:
        return horizontal | Qt::AlignTop;
    case Align::VCenter:
    case Align::VJustify:
        return horizontal | Qt::AlignVCenter;
    default:
        return horizontal | Qt::AlignBottom;
    }
}

} // namespace

SheetTableModel::SheetTableModel(SheetControl& control, QObject* parent)
    : QAbstractTableModel(parent), m_control(control)
{
    const Worksheet& sheet = control.GetWorkbook().Current();
    m_rows = sheet.RowCount();
    m_cols = sheet.ColCount();
    // The listener captures this, so the destructor has to remove it before the model goes away.
    control.GetWorkbook().SetChangeListener([this]() { ScheduleReset(); });
}

SheetTableModel::~SheetTableModel()
{
    m_control.GetWorkbook().SetChangeListener(nullptr);
}

int SheetTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0. The cached count changes only inside a
    // reset, as Qt views expect.
    return parent.isValid() ? 0 : m_rows;
}

int SheetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const
{
    const SheetCell* cell = ShownCell(index);
    if (!cell)
        return QVariant();
    switch (role)
    {
    case Qt::DisplayRole:
        return ShownText(*cell);
    case Qt::EditRole:
        return EnteredText(*cell);
    case Qt::TextAlignmentRole:
        return int(QtAlignment(*cell));
    case Qt::BackgroundRole:
        return cell->style.backColor >= 0 ? QVariant(QBrush(PaletteColor(cell->style.backColor, Qt::white)))
                                          : QVariant();
    case Qt::ForegroundRole:
        return cell->style.textColor >= 0 ? QVariant(QBrush(PaletteColor(cell->style.textColor, Qt::black)))
                                          : QVariant();
    case Qt::FontRole:
        return m_control.GetWorkbook().Fonts().FontFor(cell->style);
    default:
        return QVariant();
    }
}

bool SheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The flags check also turns away stale indexes, locked cells and read-only workbooks.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Qt indexes start at 0 and sheet cells at 1, so index (0, 0) edits row 1, column 1.
    m_control.Editor().EditText(m_control.GetWorkbook().CurrentIndex(), index.row() + 1, index.column() + 1,
                                value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const
{
    if (!IsLive(index))
        return Qt::NoItemFlags;
    const Workbook& workbook = m_control.GetWorkbook();
    const SheetCell* cell = workbook.Current().Cells().Find(index.row() + 1, index.column() + 1);
    // The cell may be null where nothing is stored; it then counts as unlocked.
    const bool locked = workbook.IsReadOnly() || (cell && cell->style.inputMode == InputMode::Locked);
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (locked ? Qt::NoItemFlags : Qt::ItemIsEditable);
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    return orientation == Qt::Horizontal ? QVariant(ColumnName(section)) : QVariant(section + 1);
}

const SheetCell* SheetTableModel::ShownCell(const QModelIndex& index) const
{
    if (!IsLive(index))
        return nullptr;
    return m_control.GetWorkbook().Current().ShownCell(index.row() + 1, index.column() + 1);
}

QColor SheetTableModel::PaletteColor(int index, const QColor& automatic) const
{
    const ColorPalette& palette = m_control.GetWorkbook().Palette();
    // The automatic colour stands in for indexes that the palette does not accept.
    return palette.IsValid(index) ? palette.ColorAt(index) : automatic;
}

void SheetTableModel::ScheduleReset()
{
    // Further changes before the queued reset runs are covered by it, since it reads the sheet's
    // state at that time.
    if (m_resetPending)
        return;
    m_resetPending = true;
    QMetaObject::invokeMethod(this, &SheetTableModel::ApplyReset, Qt::QueuedConnection);
}

void SheetTableModel::ApplyReset()
{
    // Cleared first, so that a change made while views react to the reset queues another one.
    m_resetPending = false;
    beginResetModel();
    const Worksheet& sheet = m_control.GetWorkbook().Current();
    m_rows = sheet.RowCount();
    m_cols = sheet.ColCount();
    endResetModel();
}

bool SheetTableModel::IsLive(const QModelIndex& index) const
{
    // Between a change and the reset that follows it the sheet may have shrunk.
    return index.isValid() && m_control.GetWorkbook().Current().Contains(index.row() + 1, index.column() + 1);
}

} // namespace oxsheet
