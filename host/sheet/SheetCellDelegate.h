#pragma once

#include <QStyledItemDelegate>

namespace oxsheet
{

class SheetTableModel;

// Edits drop-down cells with a combo box, every other cell as the default delegate does.
class SheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SheetCellDelegate(const SheetTableModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const SheetTableModel& m_model;
};

} // namespace oxsheet
