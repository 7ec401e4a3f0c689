/*
 * Computes the formwork contact area of concrete instances just before a detail list that shows it
 * is updated. OnPreUpdate lets GetAllCalcElements check the template and collect the instances;
 * CalcFormworkContactArea then runs one calculator over them and writes each result to the
 * instance's own parameter. The document and the element set travel between the two steps as
 * arguments, so the handler has no fields to keep in step. The registrar ties the handler's
 * registration with the event manager to its own lifetime.
 */
#include "OxFormworkContactAreaHandler.h"

#include "BuiltInParameterDefinitions.h"
#include "Constants.h"
#include "IDocument.h"
#include "IElementParameters.h"
#include "IExternalObject.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListPreUpdateEventMgr.h"
#include "IOxDetailListTemplate.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "IParameterDefinitionLibrary.h"
#include "IProgressReporter.h"
#include "OxCategoryEnumUtil.h"
#include "OxFormworkContactAreaUtil.h"
#include "OxUiDebugWarn.h"

#include <algorithm>
#include <cmath>

namespace ox
{
namespace
{

// Compared as it stands with the template's parameter names and not passed through the translator,
// so only exactly this text switches the calculation on.
const std::wstring FormworkContactAreaFieldName = L"模板接触面积";

void AddIfConcreteInstance(tolv::IElement* pElement, std::unordered_set<tolv::IElement*>& elements)
{
    // The cast of a null element gives null, so such an entry drops out here. The set holds an
    // element once even if the update names it both by id and through its category.
    const tolv::IInstance* pInstance = dynamic_cast<const tolv::IInstance*>(pElement);
    if (pInstance && OxCategoryEnumUtil().IsConcreteInstance(pInstance))
        elements.insert(pElement);
}

// Stores the rounded area of one instance; an instance without the parameter is skipped.
void StoreContactArea(tolv::IInstance* pInstance, int definitionId, OxFormworkContactAreaUtil& calculator)
{
    tolv::IElementParameters* pParameters = pInstance->GetElementParameters();
    if (!pParameters)
    {
        OX_UI_WARN(L"pElementParameters为空");
        return;
    }
    tolv::OwnerPtr<tolv::IParameter> opParameter = pParameters->GetParameterById(definitionId);
    if (!opParameter || !opParameter->IsValidParameter())
        return;
    const double area = calculator.CalcContactArea(pInstance, nullptr, tolv::Constants::MATH_PI_4);
    if (area > tolv::Constants::DOUBLE_EPS)
    {
        // Rounds to a whole number with halves going up: 12.4 becomes 12 and 12.5 becomes 13. The
        // value is set on the fetched parameter, which SetParameterById then hands back to the
        // instance's parameters.
        opParameter->SetValueAsDouble(std::floor(area + 0.5));
        pParameters->SetParameterById(opParameter.get(), nullptr);
    }
    else
    {
        OX_UI_WARN(L"接触面积为零，是否没有一键处理，删除微小构件？");
    }
}

} // namespace

void OxFormworkContactAreaHandler::OnPreUpdate(IOxDetailListPreUpdateEventArgs* pArgs)
{
    tolv::IDocument* pDocument = nullptr;
    std::unordered_set<tolv::IElement*> elements;
    if (GetAllCalcElements(pArgs, pDocument, elements))
        CalcFormworkContactArea(pDocument, elements);
}

bool OxFormworkContactAreaHandler::GetAllCalcElements(IOxDetailListPreUpdateEventArgs* pArgs,
                                                      tolv::IDocument*& pDocument,
                                                      std::unordered_set<tolv::IElement*>& elements)
{
    if (!pArgs)
    {
        OX_UI_WARN(L"pArgs为空");
        return false;
    }
    pDocument = pArgs->GetDocument();
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return false;
    }
    IOxDetailListTemplate* pTemplate = GetTemplateFromDoc(pDocument, pArgs->GetTemplateId());
    if (!pTemplate)
    {
        OX_UI_WARN(L"明细表模板为空");
        return false;
    }
    // Tested before any element is collected, so a table without the area column costs no walk
    // through the categories. That is an ordinary outcome and raises no warning.
    if (!IsNeedCalcObject(pTemplate))
        return false;
    for (const tolv::ElementId& id : pArgs->GetElementIds())
        AddIfConcreteInstance(pDocument->GetElement(id), elements);
    for (const tolv::UniIdentity& categoryUid : pArgs->GetCategoryUids())
    {
        for (tolv::IElement* pElement : pDocument->GetElementsByCategory(categoryUid))
            AddIfConcreteInstance(pElement, elements);
    }
    // pDocument is already set when this gives false, so a caller has to go by the result and not
    // by the pointer.
    return !elements.empty();
}

bool OxFormworkContactAreaHandler::CalcFormworkContactArea(
    tolv::IDocument* pDocument, const std::unordered_set<tolv::IElement*>& elements)
{
    // Also keeps the count above zero for the division in the loop below.
    if (elements.empty())
        return true;
    tolv::IParameterDefinitionLibrary* pLibrary = tolv::IParameterDefinitionLibrary::Get(pDocument);
    if (!pLibrary)
    {
        OX_UI_WARN(L"参数定义库为空");
        return false;
    }
    // Looked up once, since the same definition serves each instance of the loop.
    const int definitionId =
        pLibrary->GetParameterDefinitionIdByUid(GetParamDef_FormworkContactAreaBuiltInParameter()->GetUid());
    tolv::OwnerPtr<tolv::IProgressReporter> opProgress =
        tolv::IProgressReporter::CreateProgressReporter(L"模板接触面积计算", true);
    if (!opProgress)
    {
        OX_UI_WARN(L"进度条创建失败");
        return false;
    }
    opProgress->SetProgressText(L"模板接触面积计算...");

    // Whole percents of the elements done, k × 100 / n before the k-th: a step of 100 / n in
    // whole numbers would stand still at 0 on any model of more than a hundred elements.
    const std::size_t count = elements.size();
    std::size_t done = 0;
    OxFormworkContactAreaUtil calculator(pDocument);
    for (tolv::IElement* pElement : elements)
    {
        // With 250 elements the first three show 0 (0, 100 and 200 divided by 250) and the fourth
        // shows 1 (300 / 250).
        opProgress->SetProgress(static_cast<double>(done * 100 / count));
        ++done;
        if (tolv::IInstance* pInstance = dynamic_cast<tolv::IInstance*>(pElement))
            StoreContactArea(pInstance, definitionId, calculator);
    }
    opProgress->SetProgress(100);
    opProgress->Finish();
    return true;
}

IOxDetailListTemplate* OxFormworkContactAreaHandler::GetTemplateFromDoc(tolv::IDocument* pDocument,
                                                                        const tolv::ElementId& templateId)
{
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return nullptr;
    }
    tolv::IGenericElement* pGenericElement =
        tolv::quick_cast<tolv::IGenericElement>(pDocument->GetElement(templateId));
    if (!pGenericElement)
    {
        OX_UI_WARN(L"明细表模板元素不存在");
        return nullptr;
    }
    // Gives null without a warning when the element's external object is no detail-list template;
    // GetAllCalcElements raises the warning for that case.
    return dynamic_cast<IOxDetailListTemplate*>(pGenericElement->GetExternalObject());
}

bool OxFormworkContactAreaHandler::IsNeedCalcObject(IOxDetailListTemplate* pTemplate)
{
    if (!pTemplate)
    {
        OX_UI_WARN(L"pTemplate为空");
        return false;
    }
    const auto names = pTemplate->GetParameterNames();
    return std::find(names.begin(), names.end(), FormworkContactAreaFieldName) != names.end();
}

FormworkContactAreaHandlerRegistrar::FormworkContactAreaHandlerRegistrar()
    : m_opHandler(new OxFormworkContactAreaHandler())
{
    IOxDetailListPreUpdateEventMgr::GetInstance()->AddHandler(m_opHandler.get());
}

FormworkContactAreaHandlerRegistrar::~FormworkContactAreaHandlerRegistrar()
{
    // A destructor's body runs before the members are destroyed, so the manager lets go of the
    // plain pointer while the handler still exists.
    IOxDetailListPreUpdateEventMgr::GetInstance()->RemoveHandler(m_opHandler.get());
}

} // namespace ox
