/*
 * Maps the selection in the model-view panel to a table element's id, giving InvalidID at each
 * check that fails.
 */
#include "OxSelectedDetailList.h"

#include "IModelViewDlg.h"

#include <QTreeWidget>

namespace ox
{

tolv::ElementId OxSelectedDetailList::GetTableId()
{
    const IModelViewDlg* pPanel = IModelViewDlg::Get(PanelId);
    const QTreeWidget* pTree = pPanel ? pPanel->GetTreeWidget() : nullptr;
    const QList<QTreeWidgetItem*> selected = pTree ? pTree->selectedItems() : QList<QTreeWidgetItem*>();
    if (selected.size() != 1)
        return tolv::ElementId::InvalidID;
    const QTreeWidgetItem* pItem = selected.front();
    const QVariant kind = pItem->data(0, ItemKindRole);
    const QVariant id = pItem->data(0, ElementIdRole);
    // An absent id is refused here, since an invalid QVariant would convert to 0 and pass as an
    // id.
    if (!kind.isValid() || kind.toInt() != TableItemKind || !id.isValid())
        return tolv::ElementId::InvalidID;
    return tolv::ElementId(id.toLongLong());
}

} // namespace ox
