/*
 * Exports the selected detail-list table to Excel without opening a viewer. The path runs from the
 * panel's tree item to the element id stored on it, on to the table in the current document and
 * into an OxDetailListWidget that does the export; a missing link ends the command before that.
 */
#include "OxExportDetailListCmd.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "Event/OxDetailListModelViewDlgUtils.h"
#include "IAction.h"
#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "OxUiDebugWarn.h"
#include "UI/Dlg/OxDetailListWidget.h"

#include <QTreeWidget>

namespace ox
{

OxExportDetailListCmd::OxExportDetailListCmd() : RilpCommandBase(L"oxExportDetailList", true) {}

tolv::OwnerPtr<tolv::IAction> OxExportDetailListCmd::ExecuteCommand(const tolv::CommandParameters&)
{
    QTreeWidget* pTreeWidget = DetailListModelViewDlgUtils::GetModelViewTreeWidget();
    if (!pTreeWidget)
        return nullptr;
    const QList<QTreeWidgetItem*> selectedItems = pTreeWidget->selectedItems();
    if (selectedItems.isEmpty())
    {
        OX_UI_WARN(L"没有选中的节点");
        return nullptr;
    }
    // front() relies on the check above. If this item is no table, nothing is exported, even when
    // another selected item is one.
    const QTreeWidgetItem* pItem = selectedItems.front();
    if (!DetailListModelViewDlgUtils::IsTableItem(*pItem))
        return nullptr;
    const tolv::ElementId tableId(pItem->data(0, ModelViewElementIdRole).toLongLong());
    tolv::IDocument* pDocument = DetailListModelViewDlgUtils::GetCurrentDbDocument(false);
    if (!pDocument)
        return nullptr;
    IOxDetailListTable* pTable = IOxDetailListTable::Get(pDocument->GetElement(tableId));
    if (!pTable)
    {
        OX_UI_WARN(L"pDetailListTable为空");
        return nullptr;
    }
    // Never shown: the control only lays the table out for the export.
    OxDetailListWidget widget(pTable, nullptr);
    widget.ExportToChosenExcelFile();
    return nullptr;
}

} // namespace ox
