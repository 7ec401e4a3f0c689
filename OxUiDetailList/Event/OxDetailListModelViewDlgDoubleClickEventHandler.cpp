/*
 * Opens a viewer dialog for the detail-list table behind a double-clicked tree item. On accepts
 * event type 1 only, resolves the item to a table through the element id stored on it, and runs
 * the dialog modally; an item that does not lead to a table is ignored.
 */
#include "OxDetailListModelViewDlgDoubleClickEventHandler.h"

#include "Event/OxDetailListModelViewDlgRefreshEventHandler.h"
#include "Event/OxDetailListModelViewDlgUtils.h"
#include "IDocument.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxModelViewDlgEventArgs.h"
#include "OxUiDebugWarn.h"
#include "UI/Dlg/OxDetailListWidgetOperaterDlg.h"

#include <QTreeWidgetItem>

namespace ox
{
namespace
{

// The table of a double-clicked item: an enabled item with a non-negative element id whose
// element carries a detail-list table.
IOxDetailListTable* GetDoubleClickedTable(const QTreeWidgetItem* pItem)
{
    if (!pItem)
        return nullptr;
    const QVariant idValue = pItem->data(0, ModelViewElementIdRole);
    // An invalid QVariant converts to 0, which would pass the negative-id test below, so it is
    // refused first. The root item of the detail-list branch is created without an id and stops
    // here.
    if (!idValue.isValid() || pItem->isDisabled())
        return nullptr;
    const tolv::ElementId id(idValue.toLongLong());
    if (id.AsInt64() < 0)
        return nullptr;
    tolv::IDocument* pDocument = DetailListModelViewDlgUtils::GetCurrentDbDocument(false);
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
    // exec blocks until the dialog closes, so the dialog can live on the stack.
    OxDetailListWidgetOperaterDlg viewer(pTable, nullptr);
    viewer.exec();
}

} // namespace ox
