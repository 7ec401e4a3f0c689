#include "OxDetailListUiUtils.h"

#include "IDocument.h"
#include "IOxDetailListTable.h"
#include "OxUiDebugWarn.h"

namespace ox
{
namespace DetailListUiUtils
{

tolv::IElement* GetTableTemplate(tolv::IDocument* pDocument, const tolv::ElementId& tableId)
{
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    tolv::IElement* pTableElement = pDocument->GetElement(tableId);
    if (!pTableElement)
    {
        OX_UI_WARN(L"明细表元素不存在");
        return nullptr;
    }
    IOxDetailListTable* pTable = IOxDetailListTable::Get(pTableElement);
    if (!pTable)
    {
        OX_UI_WARN(L"元素不是明细表");
        return nullptr;
    }
    const tolv::ElementId templateId = pTable->GetTemplateId();
    if (templateId == tolv::ElementId::InvalidID)
    {
        OX_UI_WARN(L"明细表的模板Id无效");
        return nullptr;
    }
    tolv::IElement* pTemplateElement = pDocument->GetElement(templateId);
    if (!pTemplateElement)
        OX_UI_WARN(L"明细表模板元素不存在");
    return pTemplateElement;
}

} // namespace DetailListUiUtils
} // namespace ox
