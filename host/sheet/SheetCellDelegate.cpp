#include "SheetCellDelegate.h"

#include "SheetTableModel.h"

#include <QComboBox>
#include <QPainter>

namespace oxsheet
{

namespace
{

int LineWidth(int style)
{
    switch (style)
    {
    case MediumBorder:
        return 2;
    case ThickBorder:
    case DoubleBorder:
        return 3;
    default:
        return 1;
    }
}

// The band of the rectangle a border of the given side and width covers.
QRect SideBand(const QRect& rect, int side, int width)
{
    switch (side)
    {
    case LeftSide:
        return QRect(rect.left(), rect.top(), width, rect.height());
    case RightSide:
        return QRect(rect.right() - width + 1, rect.top(), width, rect.height());
    case TopSide:
        return QRect(rect.left(), rect.top(), rect.width(), width);
    default:
        return QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width);
    }
}

void DrawPatterned(QPainter& painter, const QRect& band, int side, const QColor& color, Qt::PenStyle pattern)
{
    painter.setPen(QPen(color, 1, pattern));
    if (side == LeftSide || side == RightSide)
        painter.drawLine(band.left(), band.top(), band.left(), band.bottom());
    else
        painter.drawLine(band.left(), band.top(), band.right(), band.top());
}

void DrawBorder(QPainter& painter, const QRect& rect, int side, int style, const QColor& color)
{
    const QRect band = SideBand(rect, side, LineWidth(style));
    switch (style)
    {
    case HairBorder:
    case DottedBorder:
        DrawPatterned(painter, band, side, color, Qt::DotLine);
        return;
    case DashedBorder:
        DrawPatterned(painter, band, side, color, Qt::DashLine);
        return;
    case DoubleBorder:
        painter.fillRect(SideBand(band, side, 1), color);
        // Sides are numbered around the cell, so the opposite side is two further on.
        painter.fillRect(SideBand(band, (side + 2) % SideCount, 1), color);
        return;
    default:
        painter.fillRect(band, color);
    }
}

} // namespace

SheetCellDelegate::SheetCellDelegate(const SheetTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void SheetCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const SheetCell* cell = m_model.ShownCell(index);
    if (!cell)
        return;
    const QColor color = m_model.PaletteColor(cell->style.borderColor, Qt::black);
    painter->save();
    for (int side = 0; side < SideCount; ++side)
    {
        if (cell->style.borders[side] != NoBorder)
            DrawBorder(*painter, option.rect, side, cell->style.borders[side], color);
    }
    painter->restore();
}

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const SheetCell* cell = m_model.ShownCell(index);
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
