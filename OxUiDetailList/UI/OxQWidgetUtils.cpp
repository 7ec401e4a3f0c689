/*
 * Spreads a tick through a tree, upwards by recomputing ancestors from their direct children and
 * downwards by copying the item's state. The parent is computed before the grandparent, which
 * reads the parent's new mark.
 */
#include "OxQWidgetUtils.h"

#include "OxUiDebugWarn.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace ox
{
namespace
{

// Checked or unchecked when every child is, partially checked otherwise: a parent never claims
// a child the user left unticked.
Qt::CheckState StateOfChildren(const QTreeWidgetItem* parent)
{
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (int i = 0; i < parent->childCount(); ++i)
    {
        switch (parent->child(i)->checkState(0))
        {
        case Qt::Checked:
            anyChecked = true;
            break;
        case Qt::Unchecked:
            anyUnchecked = true;
            break;
        case Qt::PartiallyChecked:
            return Qt::PartiallyChecked;
        }
    }
    // Ticks of on, on, off give partially checked; an item without children gives unchecked.
    return anyChecked && anyUnchecked ? Qt::PartiallyChecked : (anyChecked ? Qt::Checked : Qt::Unchecked);
}

// Here levels counts the generations to write: 1 stops at the children, 2 includes the
// grandchildren.
void SetStateOfDescendants(QTreeWidgetItem* item, Qt::CheckState state, int levels)
{
    for (int i = 0; i < item->childCount(); ++i)
    {
        QTreeWidgetItem* child = item->child(i);
        child->setCheckState(0, state);
        if (levels > 1)
            SetStateOfDescendants(child, state, levels - 1);
    }
}

} // namespace

void OxQWidgetUtils::UpdataTreeWidgetItemCheckStatus(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    if (!item)
    {
        OX_UI_WARN(L"item为空");
        return;
    }
    const Qt::CheckState state = item->checkState(column);
    if (IsTopLevelItem(tree, item))
    {
        // A partial state is not copied down, as it would overwrite the differing marks it stands
        // for.
        if (state != Qt::PartiallyChecked)
            SetStateOfDescendants(item, state, 2);
        return;
    }
    if (QTreeWidgetItem* parent = item->parent())
    {
        // setCheckState makes the tree emit itemChanged, so a slot on that signal that calls this
        // function is entered again.
        parent->setCheckState(0, StateOfChildren(parent));
        if (QTreeWidgetItem* grandparent = parent->parent())
            grandparent->setCheckState(0, StateOfChildren(grandparent));
    }
    if (state != Qt::PartiallyChecked)
        SetStateOfDescendants(item, state, 1);
}

bool OxQWidgetUtils::IsTopLevelItem(const QTreeWidget* tree, const QTreeWidgetItem* item)
{
    if (!tree || !item)
        return false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        if (tree->topLevelItem(i) == item)
            return true;
    }
    return false;
}

} // namespace ox
