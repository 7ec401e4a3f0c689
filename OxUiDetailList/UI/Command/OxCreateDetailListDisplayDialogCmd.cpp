#include "OxCreateDetailListDisplayDialogCmd.h"

#include "IAction.h"
#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
#include "OxDetailListUiUtils.h"
#include "OxUiDebugWarn.h"
#include "OxUiTable.h"
#include "UI/Command/OxDetailListCommandUtils.h"

namespace ox
{
namespace
{

// A new table of the template, bound to it, named after it and generated; null when it could
// not be written.
IOxDetailListTable* CreateTable(tolv::IDocument* pDoc, const IOxDetailListTemplate& detailListTemplate)
{
    IOxDetailListTable* pTable = nullptr;
    const auto create = [&]()
    {
        pTable = IOxDetailListTable::Create(pDoc);
        if (!pTable)
        {
            OX_UI_WARN(L"明细表创建失败");
            return false;
        }
        pTable->SetTemplateId(detailListTemplate.GetElementId());
        pTable->SetName(detailListTemplate.GetName());
        pTable->Update();
        return true;
    };
    return DetailListCommandUtils::CreateInTransaction(pDoc, create) ? pTable : nullptr;
}

// The existing table, renamed after the template and generated again; its template binding
// stays as it is. Null when it is no table or could not be written.
IOxDetailListTable* RenameTable(tolv::IDocument* pDoc, const tolv::ElementId& tableId,
                                const IOxDetailListTemplate& detailListTemplate)
{
    IOxDetailListTable* pTable = IOxDetailListTable::Get(pDoc->GetElement(tableId));
    if (!pTable)
    {
        OX_UI_WARN(L"明细表不存在");
        return nullptr;
    }
    const auto rename = [&]()
    {
        pTable->SetName(detailListTemplate.GetName());
        pTable->Update();
        return true;
    };
    return DetailListCommandUtils::CreateInTransaction(pDoc, rename) ? pTable : nullptr;
}

} // namespace

OxCreateDetailListDisplayDialogCmd::OxCreateDetailListDisplayDialogCmd()
    : RilpCommandBase(L"oxCreateDetailListDisplayDialog", false)
{
}

tolv::OwnerPtr<tolv::IAction>
OxCreateDetailListDisplayDialogCmd::ExecuteCommand(const tolv::CommandParameters& parameters)
{
    // Parameters that name no template are not meant for this command.
    if (parameters.empty())
        return nullptr;
    const tolv::ElementId templateId =
        DetailListCommandUtils::GetElementIdParameter(parameters, DetailListTemplateIdParameter);
    const tolv::ElementId tableId =
        DetailListCommandUtils::GetElementIdParameter(parameters, DetailListTableIdParameter);
    if (templateId == tolv::ElementId::InvalidID)
        return nullptr;
    tolv::IDocument* pDoc = GetCurDocument();
    if (!pDoc)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    const IOxDetailListTemplate* pTemplate = DetailListUiUtils::GetDetailListTemplate(pDoc, templateId);
    if (!pTemplate)
    {
        OX_UI_WARN(L"明细表模板不存在");
        return nullptr;
    }
    IOxDetailListTable* pTable = tableId == tolv::ElementId::InvalidID
                                     ? CreateTable(pDoc, *pTemplate)
                                     : RenameTable(pDoc, tableId, *pTemplate);
    if (!pTable)
        return nullptr;
    DetailListCommandUtils::ShowTableViewer(pTable);
    return nullptr;
}

} // namespace ox
