#include "OxDetailListModelViewDlgDoubleClickEventHandler.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "IDocument.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxModelViewDlgEventArgs.h"
#include "IUiDocument.h"
#include "IUiDocumentViewManager.h"
#include "OxUiDebugWarn.h"

#include <QTreeWidgetItem>

namespace ox
{
namespace
{

// Without a current UI document there is simply nothing to show; a broken link is worth a warning.
tolv::IDocument* GetCurrentDbDocument()
{
    tolv::IUiDocumentViewManager* pViewManager = tolv::IUiDocumentViewManager::Get();
    if (!pViewManager)
    {
        OX_UI_WARN(L"IUiDocumentViewManager为空");
        return nullptr;
    }
    tolv::IUiDocument* pUiDocument = pViewManager->GetCurrentUiDocument();
    if (!pUiDocument)
        return nullptr;
    tolv::IDocument* pDocument = pUiDocument->GetDbDocument();
    if (!pDocument)
        OX_UI_WARN(L"pDoc为空");
    return pDocument;
}

// The table of a double-clicked item: an enabled item with a non-negative element id whose
// element carries a detail-list table.
IOxDetailListTable* GetDoubleClickedTable(const QTreeWidgetItem* pItem)
{
    if (!pItem)
        return nullptr;
    const QVariant idValue = pItem->data(0, ModelViewElementIdRole);
    if (!idValue.isValid() || pItem->isDisabled())
        return nullptr;
    const tolv::ElementId id(idValue.toLongLong());
    if (id.AsInt64() < 0)
        return nullptr;
    tolv::IDocument* pDocument = GetCurrentDbDocument();
    if (!pDocument)
        return nullptr;
    tolv::IGenericElement* pGenericElement =
        tolv::quick_cast<tolv::IGenericElement>(pDocument->GetElement(id));
    return pGenericElement ? dynamic_cast<IOxDetailListTable*>(pGenericElement->GetExternalObject())
                           : nullptr;
}

} // namespace

void OxDetailListModelViewDlgDoubleClickEventHandler::On(IOxModelViewDlgEventArgs* pArgs)
{
    if (!pArgs)
    {
        OX_UI_WARN(L"pArgs为空");
        return;
    }
    if (pArgs->GetEventType() != 1)
        return;
    IOxDetailListTable* pTable = GetDoubleClickedTable(pArgs->GetTreeWidgetItem());
    if (!pTable)
        return;
    // The table viewer window opens here, modally, once it is part of the module.
}

} // namespace ox
