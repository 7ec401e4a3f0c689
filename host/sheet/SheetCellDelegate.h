#pragma once

#include <QStyledItemDelegate>

namespace oxsheet
{

class SheetTableModel;

// Draws a cell as the delegate does and its four borders on top; drop-down cells edit
// with a combo box.
class SheetCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    SheetCellDelegate(const SheetTableModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const SheetTableModel& m_model;
};

} // namespace oxsheet
