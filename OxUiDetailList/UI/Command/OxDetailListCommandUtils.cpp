/*
 * Shared steps of the detail-list commands: reading an id from the parameters, writing inside a
 * user transaction and showing the result. A caller writes through CreateInTransaction and calls
 * ShowTableViewer once that has returned true.
 */
#include "OxDetailListCommandUtils.h"

#include "IUserTransaction.h"
#include "OwnerPtr.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "UI/Dlg/OxDetailListWidgetOperaterDlg.h"

namespace ox
{
namespace DetailListCommandUtils
{

tolv::ElementId GetElementIdParameter(const tolv::CommandParameters& parameters, const std::wstring& key)
{
    const auto it = parameters.find(key);
    return it == parameters.end() ? tolv::ElementId::InvalidID : tolv::ElementId(it->second.AsInt64());
}

bool CreateInTransaction(tolv::IDocument* pDocument, const std::function<bool()>& writeChanges)
{
    tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
        tolv::IUserTransaction::Create(pDocument, OxUiTableTr(L"创建明细表"), true);
    if (!opTransaction)
    {
        OX_UI_WARN(L"opTransaction为空");
        return false;
    }
    // Leaving without Commit destroys the open transaction, which takes back whatever writeChanges
    // had already written.
    if (!writeChanges())
        return false;
    if (!opTransaction->Commit())
    {
        OX_UI_WARN(L"事务提交失败");
        return false;
    }
    return true;
}

void ShowTableViewer(IOxDetailListTable* pTable)
{
    // exec() blocks until the viewer closes, so it can live on the stack.
    OxDetailListWidgetOperaterDlg viewer(pTable, nullptr);
    viewer.exec();
}

} // namespace DetailListCommandUtils
} // namespace ox
