/*
 * Builds the right-click menu of a detail-list table in the model-view tree and carries out its
 * entries. On stores the tree widget and connects the menu's actions to the slots; a slot runs
 * later, when the user picks an entry, and copy and rename look up the selected item again from
 * that stored tree. Those two change the document directly inside a transaction scope, while
 * deleting and exporting go through commands. A table and its template are separate elements that
 * share a name, so copy and rename handle both.
 */
#include "OxDetailListModelViewDlgContextMenuEventHandler.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "Event/OxDetailListModelViewDlgUtils.h"
#include "ICommandManager.h"
#include "ICopyOperator.h"
#include "IDocument.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListTransactionScope.h"
#include "OxDetailListUiUtils.h"
#include "OxDetailListUtil.h"
#include "OxInteractionUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "StringUtil.h"
#include "UiCommonDialog.h"

#include <QMenu>
#include <QTreeWidget>

namespace ox
{
namespace
{

tolv::ElementId GetItemElementId(const QTreeWidgetItem* pItem)
{
    return tolv::ElementId(pItem->data(0, ModelViewElementIdRole).toLongLong());
}

// Null unless the element is a generic element whose external object is a template.
IOxDetailListTemplate* GetTemplateOfElement(tolv::IElement* pElement)
{
    tolv::IGenericElement* pGenericElement = tolv::quick_cast<tolv::IGenericElement>(pElement);
    return pGenericElement ? dynamic_cast<IOxDetailListTemplate*>(pGenericElement->GetExternalObject())
                           : nullptr;
}

} // namespace

void OxDetailListModelViewDlgContextMenuEventHandler::On(IOxModelViewDlgEventArgs* pArgs)
{
    QTreeWidget* pTreeWidget = DetailListModelViewDlgUtils::GetEventTreeWidget(pArgs);
    if (!pTreeWidget)
        return;
    // The slots receive no event arguments, so copy and rename depend on this pointer.
    m_pTreeWidget = pTreeWidget;
    if (!DetailListModelViewDlgUtils::GetSelectedTableItem(m_pTreeWidget, false))
        return;
    QMenu* pMenu = pArgs->GetMenu();
    if (!pMenu)
    {
        OX_UI_WARN(L"pMenu为空");
        return;
    }
    // The menu may still hold entries from an earlier event; keeping them would show each action
    // twice.
    pMenu->clear();
    connect(pMenu->addAction(OxUiTableTrQ(L"复制(&C)")), &QAction::triggered, this,
            &OxDetailListModelViewDlgContextMenuEventHandler::CopyDetailList);
    connect(pMenu->addAction(OxUiTableTrQ(L"重命名(&R)")), &QAction::triggered, this,
            &OxDetailListModelViewDlgContextMenuEventHandler::RenameDetailList);
    connect(pMenu->addAction(OxUiTableTrQ(L"导出excel表")), &QAction::triggered, this,
            &OxDetailListModelViewDlgContextMenuEventHandler::ExportDetailList);
    connect(pMenu->addAction(OxUiTableTrQ(L"删除(&D)")), &QAction::triggered, this,
            &OxDetailListModelViewDlgContextMenuEventHandler::RemoveDetailList);
}

tolv::ElementId OxDetailListModelViewDlgContextMenuEventHandler::CopyDetailListTableTemplate(
    const tolv::IElement* pTemplateElement, const std::wstring& name)
{
    tolv::ICopyOperator* pCopyOperator = tolv::ICopyOperator::Get();
    // A missing operator, a failed copy and a copy without a template all end in the one check
    // below.
    tolv::IElement* pCopy = pCopyOperator ? pCopyOperator->CopyElement(pTemplateElement) : nullptr;
    IOxDetailListTemplate* pTemplate = GetTemplateOfElement(pCopy);
    if (!pTemplate)
    {
        OX_UI_WARN(L"明细表模板复制失败");
        return tolv::ElementId::InvalidID;
    }
    pTemplate->SetName(name);
    const tolv::ElementId copyId = pCopy->GetElementId();
    if (!copyId.IsValid())
        OX_UI_WARN(L"复制的明细表模板Id无效");
    return copyId;
}

void OxDetailListModelViewDlgContextMenuEventHandler::CopyDetailList()
{
    const QTreeWidgetItem* pItem = DetailListModelViewDlgUtils::GetSelectedTableItem(m_pTreeWidget, true);
    if (!pItem)
        return;
    tolv::IDocument* pDocument = OxInteractionUtils::GetCurrentDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    // The copy is named after the item's text in the tree, adjusted by GetAvailableTableName; an
    // empty result means no name could be found.
    const std::wstring name =
        OxDetailListUtil::GetAvailableTableName(pDocument, pItem->text(0).toStdWString());
    if (name.empty())
    {
        OX_UI_WARN(L"没有可用的明细表名称");
        return;
    }
    const tolv::IElement* pTemplateElement =
        DetailListUiUtils::GetTableTemplate(pDocument, GetItemElementId(pItem));
    if (!pTemplateElement)
        return;

    // A copied template without its table must not stay behind, not even in a caller's transaction.
    OxDetailListTransactionScope transaction(pDocument, OxUiTableTr(L"复制明细表"), true);
    if (!transaction.IsOpen())
        return;
    const tolv::ElementId copiedTemplateId = CopyDetailListTableTemplate(pTemplateElement, name);
    // Returning here, or further down before Commit, leaves the scope uncommitted.
    if (!copiedTemplateId.IsValid())
        return;
    IOxDetailListTable* pTable = IOxDetailListTable::Create(pDocument);
    if (!pTable)
    {
        OX_UI_WARN(L"明细表创建失败");
        return;
    }
    // The new table points to the copied template, not to the source's, so renaming one list does
    // not rename the other's template.
    pTable->SetTemplateId(copiedTemplateId);
    pTable->SetName(name);
    pTable->Update();
    if (!transaction.Commit())
        OX_UI_WARN(L"复制明细表的事务提交失败");
}

void OxDetailListModelViewDlgContextMenuEventHandler::RenameDetailList()
{
    QTreeWidgetItem* pItem = DetailListModelViewDlgUtils::GetSelectedTableItem(m_pTreeWidget, true);
    if (!pItem)
        return;
    const std::wstring title = OxUiTableTr(L"重命名明细表");
    std::wstring enteredName;
    // Any answer but 1 ends the rename with nothing changed.
    if (tolv::UiCommonDialog::ShowInputBox(title, OxUiTableTr(L"明细表的新名字："), enteredName) != 1)
        return;
    tolv::IDocument* pDocument = OxInteractionUtils::GetCurrentDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    // Trimmed first, so the comparison, the check and the stored name use the same text: entering
    // " A " for a list named "A" changes nothing.
    const std::wstring name = tolv::StringUtil::TrimSpace(enteredName);
    IOxDetailListTable* pTable = IOxDetailListTable::Get(pDocument->GetElement(GetItemElementId(pItem)));
    // The list's own name clashes with no other list: nothing to change, nothing to say.
    if (pTable && pTable->GetName() == name)
        return;
    std::wstring message;
    if (!OxDetailListUtil::IsDetailListNameValid(pDocument, name, message))
    {
        tolv::UiCommonDialog::ShowMessageBox(title, message, 1);
        return;
    }

    // Both lookups must succeed before the transaction opens, so the table is not renamed without
    // its template.
    IOxDetailListTemplate* pTemplate =
        pTable ? GetTemplateOfElement(pDocument->GetElement(pTable->GetTemplateId())) : nullptr;
    if (!pTemplate)
    {
        OX_UI_WARN(L"未找到明细表或其模板");
        return;
    }
    OxDetailListTransactionScope transaction(pDocument, title);
    if (!transaction.IsOpen())
        return;
    pTable->SetName(name);
    pTemplate->SetName(name);
    pTable->Update();
    // The refresh handler matches tree items to tables by text, so an item left with the old name
    // would be dropped and rebuilt.
    pItem->setText(0, QString::fromStdWString(name));
    transaction.Commit();
}

void OxDetailListModelViewDlgContextMenuEventHandler::RemoveDetailList()
{
    // The Delete key handler calls the same helper, so both ways of removing a list behave alike.
    DetailListModelViewDlgUtils::RecordAndSendRemoveDetailList();
}

void OxDetailListModelViewDlgContextMenuEventHandler::ExportDetailList()
{
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    if (!pCommandManager)
    {
        OX_UI_WARN(L"ICommandManager为空");
        return;
    }
    pCommandManager->SendCommand(L"oxExportDetailList", true);
}

} // namespace ox
