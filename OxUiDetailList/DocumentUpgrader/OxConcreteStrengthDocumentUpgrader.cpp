/*
 * Resets out-of-range concrete grades when a document is upgraded. The registrar object adds an
 * upgrader under a fixed id when it is constructed and removes it under the same id when
 * destroyed; in between, the host's upgrade manager can call ConcreteStrengthDocUpgrade through
 * the pointer it was given. That function gathers the elements of four categories, reads the grade
 * parameter of those that are instances, and writes back 0 where the value is too high.
 */
#include "OxConcreteStrengthDocumentUpgrader.h"

#include "BuiltInParameterDefinitions.h"
#include "GuidUtils.h"
#include "IDocument.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "KelDocUpgradeManager.h"
#include "KelDocUpgrader.h"
#include "OxUiDebugWarn.h"
#include "StrovinCategoryUniIdentities.h"

#include <vector>

namespace ox
{
namespace
{

constexpr unsigned int HighestValidGrade = 17;

// Adding and removing both take the id from here, so the upgrader that is withdrawn is the one
// that was added.
tolv::GUID ConcreteStrengthDocUpgraderId()
{
    return tolv::GuidUtils::FromString(L"{7867D124-0A3B-4AA3-95F2-ED749AE81AC9}");
}

std::vector<tolv::IElement*> CollectUpgradedElements(const tolv::IDocument* pDocument)
{
    std::vector<tolv::IElement*> elements;
    for (const tolv::UniIdentity& categoryUid :
         {StrovinCategoryUniIdentities::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
          StrovinCategoryUniIdentities::BICU_CONCRETE_PILE_FOUNDATION_CAP,
          StrovinCategoryUniIdentities::BICU_CUSHION, StrovinCategoryUniIdentities::BICU_STAIR_STEP})
    {
        const std::vector<tolv::IElement*> ofCategory = pDocument->GetElementsByCategory(categoryUid);
        elements.insert(elements.end(), ofCategory.begin(), ofCategory.end());
    }
    return elements;
}

} // namespace

void RegisterConcreteStrengthDocUpgrader()
{
    tolv::KelDocUpgradeManager::GetInstance()->AddDocUpgrader(tolv::OwnerPtr<tolv::KelDocUpgrader>(
        new tolv::KelDocUpgrader(ConcreteStrengthDocUpgraderId(), L"ConcreteStrengthDocUpgrade20201207",
                                 &ConcreteStrengthDocUpgrade)));
}

ConcreteStrengthDocUpgraderRegistrar::ConcreteStrengthDocUpgraderRegistrar()
{
    RegisterConcreteStrengthDocUpgrader();
}

ConcreteStrengthDocUpgraderRegistrar::~ConcreteStrengthDocUpgraderRegistrar()
{
    tolv::KelDocUpgradeManager::GetInstance()->RemoveDocUpgrader(ConcreteStrengthDocUpgraderId());
}

void ConcreteStrengthDocUpgrade(void* document)
{
    tolv::IDocument* pDocument = static_cast<tolv::IDocument*>(document);
    if (!pDocument)
    {
        OX_UI_WARN(L"pDoc为空");
        return;
    }
    if (pDocument->IsReadOnly())
        return;
    const tolv::UniIdentity gradeUid = GetParamDef_ConcreteStrengthGradeBuiltInParameter()->GetUid();
    for (tolv::IElement* pElement : CollectUpgradedElements(pDocument))
    {
        if (!pElement)
        {
            OX_UI_WARN(L"pElement为空");
            continue;
        }
        // Only instances are upgraded; another kind of element in these categories is passed over
        // silently.
        if (!tolv::quick_cast<tolv::IInstance>(pElement))
            continue;
        tolv::IElementParameters* pParameters = pElement->GetElementParameters();
        if (!pParameters)
        {
            OX_UI_WARN(L"pElementParameters为空");
            return;
        }
        tolv::OwnerPtr<tolv::IParameter> opGrade = pParameters->GetParameterByUid(gradeUid);
        // The cast makes negative grades large, so one test catches both ends: 17 stays, 18 is
        // reset, and -1 becomes 4294967295 and is reset too. A missing or invalid parameter is
        // skipped.
        if (!opGrade || !opGrade->IsValidParameter() ||
            static_cast<unsigned int>(opGrade->GetValueAsInt()) <= HighestValidGrade)
            continue;
        opGrade->SetValueAsInt(0);
        if (!pParameters->SetParameter(opGrade.get(), nullptr))
        {
            OX_UI_WARN(L"混凝土等级设置失败");
            return;
        }
    }
}

} // namespace ox
