/*
 * Handles the Delete key in the model-view tree: when a detail-list table is selected, it hands
 * the removal to the shared helper, and otherwise removes nothing.
 */
#include "OxDetailListModelViewDlgDeleteKeyEventHandler.h"

#include "Event/OxDetailListModelViewDlgUtils.h"

namespace ox
{

void OxDetailListModelViewDlgDeleteKeyEventHandler::On(IOxModelViewDlgEventArgs* pArgs)
{
    QTreeWidget* pTreeWidget = DetailListModelViewDlgUtils::GetEventTreeWidget(pArgs);
    if (!pTreeWidget)
        return;
    m_pTreeWidget = pTreeWidget;
    if (DetailListModelViewDlgUtils::GetSelectedTableItem(m_pTreeWidget, false))
        RemoveItem();
}

void OxDetailListModelViewDlgDeleteKeyEventHandler::RemoveItem()
{
    DetailListModelViewDlgUtils::RecordAndSendRemoveDetailList();
}

} // namespace ox
