#include "OxRemoveDetailListCmd.h"

#include "Event/OxDetailListModelViewDlgUtils.h"
#include "IAction.h"
#include "OxDetailListUiUtils.h"

#include <QTreeWidget>

namespace ox
{

OxRemoveDetailListCmd::OxRemoveDetailListCmd() : RilpCommandBase(L"oxRemoveDetailList", false) {}

tolv::OwnerPtr<tolv::IAction> OxRemoveDetailListCmd::ExecuteCommand(const tolv::CommandParameters&)
{
    QTreeWidget* pTreeWidget = DetailListModelViewDlgUtils::GetModelViewTreeWidget();
    if (!pTreeWidget)
        return nullptr;
    // Only a single selected table is removed; nothing else selected is guessed at.
    if (QTreeWidgetItem* pItem = DetailListModelViewDlgUtils::GetSelectedTableItem(pTreeWidget, false))
        DetailListUiUtils::RemoveDetailList(pItem);
    return nullptr;
}

} // namespace ox
