/*
 * Gives a cell with a drop list a combo box and leaves other cells to the default delegate. The
 * editor's own type then decides how it is filled and read, so all three steps agree without
 * asking the model again.
 */
#include "SheetCellDelegate.h"

#include "SheetTableModel.h"

#include <QComboBox>

namespace oxsheet
{

SheetCellDelegate::SheetCellDelegate(const SheetTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const SheetCell* cell = m_model.ShownCell(index);
    // A null cell takes the default editor too.
    if (!cell || cell->dropList.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->addItems(cell->dropList);
    box->setEditable(cell->dropListEditable);
    return box;
}

void SheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // An editable box takes any text; a fixed one only selects a matching entry and otherwise
    // keeps its selection.
    box->setCurrentText(index.data(Qt::EditRole).toString());
}

void SheetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, box->currentText(), Qt::EditRole);
}

} // namespace oxsheet
