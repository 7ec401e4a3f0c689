/*
 * Gives the panel handlers one place to resolve the tree, the model document and the selected
 * table item, and to issue the removal command. Each lookup goes from an event or a singleton down
 * one link at a time and returns null at the first missing link, so a caller tests a single result
 * before going on. Nothing is kept between calls: selection and document are read anew each time.
 */
#include "OxDetailListModelViewDlgUtils.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "ICommandManager.h"
#include "IJournalCommandData.h"
#include "IModelViewDlg.h"
#include "IOxModelViewDlgEventArgs.h"
#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"
#include "JournalUtils.h"
#include "OxUiDebugWarn.h"

#include <QTreeWidget>

namespace ox
{
namespace DetailListModelViewDlgUtils
{

QTreeWidget* GetEventTreeWidget(IOxModelViewDlgEventArgs* pArgs)
{
    if (!pArgs)
    {
        OX_UI_WARN(L"pArgs为空");
        return nullptr;
    }
    // The type is checked before the panel is asked for, so an event of another type never touches
    // the panel.
    if (pArgs->GetEventType() != 1)
        return nullptr;
    IModelViewDlg* pModelViewDlg = pArgs->GetModelViewDlg();
    return pModelViewDlg ? pModelViewDlg->GetTreeWidget() : nullptr;
}

QTreeWidget* GetModelViewTreeWidget()
{
    IModelViewDlg* pModelViewDlg = IModelViewDlg::Get(L"oxModelViewDlg");
    return pModelViewDlg ? pModelViewDlg->GetTreeWidget() : nullptr;
}

tolv::IDocument* GetCurrentDbDocument(bool warnWithoutUiDocument)
{
    tolv::IUiDocumentViewManager* pViewManager = tolv::IUiDocumentViewManager::Get();
    if (!pViewManager)
    {
        OX_UI_WARN(L"IUiDocumentViewManager为空");
        return nullptr;
    }
    tolv::IUiDocument* pUiDocument = pViewManager->GetCurrentUiDocument();
    if (!pUiDocument)
    {
        if (warnWithoutUiDocument)
            OX_UI_WARN(L"pUiDoc为空");
        return nullptr;
    }
    tolv::IDocument* pDocument = pUiDocument->GetDbDocument();
    if (!pDocument)
        OX_UI_WARN(L"pDoc为空");
    return pDocument;
}

bool IsTableItem(const QTreeWidgetItem& item)
{
    const QVariant kind = item.data(0, ModelViewItemKindRole);
    // An item without this role yields an invalid variant, and a value that cannot be converted
    // gives 0, which is not 11 either; both count as no table item.
    return kind.isValid() && kind.toInt() == DetailListTableItemKind;
}

QTreeWidgetItem* GetSelectedTableItem(QTreeWidget* pTreeWidget, bool warnUnlessSingle)
{
    if (!pTreeWidget)
    {
        OX_UI_WARN(L"pTreeWidget为空");
        return nullptr;
    }
    const QList<QTreeWidgetItem*> selectedItems = pTreeWidget->selectedItems();
    if (selectedItems.size() != 1)
    {
        if (warnUnlessSingle)
            OX_UI_WARN(L"没有选中，或选中多个节点");
        return nullptr;
    }
    QTreeWidgetItem* pItem = selectedItems.front();
    // The kind is tested last, so a single selected item of another kind gives null without a
    // warning even when `warnUnlessSingle` is set.
    return pItem && IsTableItem(*pItem) ? pItem : nullptr;
}

void RecordAndSendRemoveDetailList()
{
    const std::wstring commandId = L"oxRemoveDetailList";
    // A removal the journal cannot record is not sent either: replaying the journal must not
    // differ from what the user did.
    tolv::OwnerPtr<tolv::IJournalCommandData> opCommandData = tolv::IJournalCommandData::Create();
    if (!opCommandData)
    {
        OX_UI_WARN(L"IJournalCommandData创建失败");
        return;
    }
    // The data is handed over to the journal just below and must not be used after that;
    // SendCommand takes the id from the separate string.
    opCommandData->SetCommandId(commandId);
    tolv::JournalUtils::RecordCommand(std::move(opCommandData));
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    if (!pCommandManager)
    {
        OX_UI_WARN(L"ICommandManager为空");
        return;
    }
    pCommandManager->SendCommand(commandId);
}

} // namespace DetailListModelViewDlgUtils
} // namespace ox
