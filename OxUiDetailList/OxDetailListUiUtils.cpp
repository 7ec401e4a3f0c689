#include "OxDetailListUiUtils.h"

#include "IDocument.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IOxDetailListTable.h"
#include "IOxDetailListTemplate.h"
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

IOxDetailListTemplate* GetDetailListTemplate(tolv::IDocument* pDocument, const tolv::ElementId& templateId,
                                             std::wstring& problem)
{
    if (!pDocument)
    {
        problem = L"pDoc为空";
        return nullptr;
    }
    tolv::IGenericElement* pGenericElement =
        tolv::quick_cast<tolv::IGenericElement>(pDocument->GetElement(templateId));
    if (!pGenericElement)
    {
        problem = L"明细表模板元素不存在";
        return nullptr;
    }
    IOxDetailListTemplate* pTemplate =
        dynamic_cast<IOxDetailListTemplate*>(pGenericElement->GetExternalObject());
    if (!pTemplate)
        problem = L"元素不是明细表模板";
    return pTemplate;
}

} // namespace DetailListUiUtils
} // namespace ox
