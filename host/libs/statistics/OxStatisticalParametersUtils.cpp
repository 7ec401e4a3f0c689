/*
 * Keeps the statistical parameters of an element in line with its category. The element's top
 * category selects a kind, construction machinery or temporary facility, and the kind lists the
 * parameters to carry and the tag to store in PARAM_STATISTICAL_TYPE. AddParameters fills in what
 * is missing and tags the element, SwitchParameters converts an element whose category changed,
 * and UpdateParameters only fills gaps. Switching relies on the stored tag to notice that the kind
 * is out of date. The three operations can also be recorded in a process-wide list.
 */
#include "OxStatisticalParametersUtils.h"

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "ICategory.h"
#include "ICategoryLibrary.h"
#include "IDocument.h"
#include "IElement.h"
#include "IElementBasicInformation.h"
#include "IElementParameters.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "OxBuiltInParameterDefinitions.h"
#include "OxStatisticalTypeUtil.h"

#include <algorithm>

namespace ox
{
namespace
{

using P = BuiltInParameterUniIdentities;

// What an element is counted as, with the parameters that kind carries.
struct StatisticalKind
{
    // Compared with the element's top category, so elements in its sub-categories count as this
    // kind too.
    tolv::UniIdentity topCategory;
    std::wstring tag;
    // Each uid here needs a row in kBuiltInParameters and an entry in GetOrderedParameterUids: the
    // first to be created, the second to be removed again.
    std::vector<tolv::UniIdentity> parameters;
};

const std::vector<StatisticalKind>& Kinds()
{
    // Built once and constant, so the pointers that KindOf returns into it stay valid. The two
    // kinds share eight parameters; machinery adds specification and rated power, a facility adds
    // material.
    static const std::vector<StatisticalKind> kinds = {
        {tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY,
         OxStatisticalTypeUtil::GetConstructionMachineryTag(),
         {P::PARAM_STATISTICAL_NAME, P::PARAM_STATISTICAL_SPECIFICATION, P::PARAM_STATISTICAL_UNIT,
          P::PARAM_STATISTICAL_UNIT_PRICE, P::PARAM_STATISTICAL_QUANTITY, P::PARAM_STATISTICAL_RATED_POWER,
          P::PARAM_STATISTICAL_CYCLE_LENGTH, P::PARAM_STATISTICAL_CYCLE_UNIT,
          P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, P::PARAM_STATISTICAL_TYPE}},
        {tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY,
         OxStatisticalTypeUtil::GetTemporaryFacilityTag(),
         {P::PARAM_STATISTICAL_NAME, P::PARAM_STATISTICAL_MATERIAL, P::PARAM_STATISTICAL_UNIT,
          P::PARAM_STATISTICAL_UNIT_PRICE, P::PARAM_STATISTICAL_QUANTITY, P::PARAM_STATISTICAL_CYCLE_LENGTH,
          P::PARAM_STATISTICAL_CYCLE_UNIT, P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE, P::PARAM_STATISTICAL_TYPE}},
    };
    return kinds;
}

// Needs a non-null element; the public methods make sure of that by calling ParametersOf first.
tolv::UniIdentity TopCategoryOf(const tolv::IElement* pElement)
{
    const tolv::IElementBasicInformation* pInfo = pElement->GetBasicInformation();
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(pElement->GetDocument());
    // Neither kind has InvalidUid as its top category, so KindOf then answers null and the element
    // is treated as not counted.
    if (!pInfo || !pLibrary)
        return tolv::UniIdentity::InvalidUid;
    return pLibrary->GetTopCategoryUid(pInfo->GetCategoryUid());
}

// The kind of the element's category, or null when it is counted as neither.
const StatisticalKind* KindOf(const tolv::IElement* pElement)
{
    const tolv::UniIdentity top = TopCategoryOf(pElement);
    for (const StatisticalKind& kind : Kinds())
        if (kind.topCategory == top)
            return &kind;
    return nullptr;
}

tolv::IElementParameters* ParametersOf(tolv::IElement* pElement)
{
    if (!pElement)
    {
        TOLV_DEBUG_WARN(L"pElement为空", L"ox", L"2024-01-01");
        return nullptr;
    }
    tolv::IElementParameters* pParameters = pElement->GetElementParameters();
    if (!pParameters)
        TOLV_DEBUG_WARN(L"pElement没有参数", L"ox", L"2024-01-01");
    return pParameters;
}

void AddMissingParameters(tolv::IElementParameters* pParameters, const StatisticalKind& kind)
{
    for (const tolv::UniIdentity& uid : kind.parameters)
    {
        // Parameters already present keep their values, which makes repeated calls harmless.
        if (pParameters->HasParameter(uid))
            continue;
        // The definition is used without a null test, which holds because every uid listed in
        // Kinds() has a row in the built-in table.
        const tolv::IParameterDefinition* pDefinition = OxBuiltInParameterDefinitions::Find(uid);
        tolv::OwnerPtr<tolv::IParameter> opParameter =
            tolv::IParameter::Create(uid, pDefinition->GetName(), pDefinition->GetStorageType());
        pParameters->AddParameter(opParameter.get());
    }
}

// Removes the statistical parameters that `kind` (null: no kind) does not carry.
bool RemoveForeignParameters(tolv::IElementParameters* pParameters, const StatisticalKind* pKind)
{
    bool removed = false;
    for (const tolv::UniIdentity& uid : OxStatisticalParametersUtils::GetOrderedParameterUids())
    {
        const bool carried = pKind && std::find(pKind->parameters.begin(), pKind->parameters.end(), uid) !=
                                          pKind->parameters.end();
        // RemoveParameter stands before the "or" on purpose: the other way round, the first
        // success would stop the later removals.
        if (!carried && pParameters->HasParameter(uid))
            removed = pParameters->RemoveParameter(uid) || removed;
    }
    return removed;
}

// Gives an empty text when the element has no valid tag parameter.
std::wstring TagOf(const tolv::IElementParameters* pParameters)
{
    tolv::OwnerPtr<tolv::IParameter> opTag = pParameters->GetParameterByUid(P::PARAM_STATISTICAL_TYPE);
    return opTag && opTag->IsValidParameter() ? opTag->GetValueAsString() : std::wstring();
}

void SetTag(tolv::IElementParameters* pParameters, const std::wstring& tag)
{
    tolv::OwnerPtr<tolv::IParameter> opTag = pParameters->GetParameterByUid(P::PARAM_STATISTICAL_TYPE);
    // Does nothing when the parameter is missing, so AddMissingParameters must run first. An equal
    // tag is not written again.
    if (!opTag || !opTag->IsValidParameter() || opTag->GetValueAsString() == tag)
        return;
    // This changes only the object fetched above; SetParameter then hands it back to the element.
    opTag->SetValueAsString(tag);
    if (!pParameters->SetParameter(opTag.get(), nullptr))
        TOLV_DEBUG_WARN(L"统计类型设置失败", L"ox", L"2024-01-01");
}

bool HasAnyStatisticalParameter(const tolv::IElementParameters* pParameters)
{
    for (const tolv::UniIdentity& uid : OxStatisticalParametersUtils::GetOrderedParameterUids())
        if (pParameters->HasParameter(uid))
            return true;
    return false;
}

std::set<tolv::UniIdentity> CategoriesUnder(const tolv::IDocument* pDoc, const tolv::UniIdentity& topCategory)
{
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(pDoc);
    if (!pLibrary)
    {
        TOLV_DEBUG_WARN(L"文档没有类别库", L"ox", L"2024-01-01");
        return {};
    }
    // Compares top categories and not direct parents, so deeper levels are included.
    std::set<tolv::UniIdentity> categories;
    for (const tolv::ICategory* pCategory : pLibrary->GetAllCategories())
        if (pCategory && pLibrary->GetTopCategoryUid(pCategory->GetUid()) == topCategory)
            categories.insert(pCategory->GetUid());
    return categories;
}

std::vector<OxStatisticalParametersCall>& RecordedCalls()
{
    static std::vector<OxStatisticalParametersCall> s_calls;
    return s_calls;
}

bool& IsRecordingCalls()
{
    static bool s_recording = false;
    return s_recording;
}

// Runs before the checks in each operation, so calls that end up changing nothing are listed too,
// except those on a null element. The id is kept rather than the pointer, so an entry outlives its
// element.
void Record(const wchar_t* operation, const tolv::IElement* pElement)
{
    if (pElement && IsRecordingCalls())
        RecordedCalls().push_back({operation, pElement->GetElementId()});
}

} // namespace

void OxStatisticalParametersUtils::AddParameters(tolv::IElement* pElement)
{
    Record(L"Add", pElement);
    tolv::IElementParameters* pParameters = ParametersOf(pElement);
    const StatisticalKind* pKind = pParameters ? KindOf(pElement) : nullptr;
    if (!pKind)
        return;
    AddMissingParameters(pParameters, *pKind);
    SetTag(pParameters, pKind->tag);
}

bool OxStatisticalParametersUtils::SwitchParameters(tolv::IElement* pElement)
{
    Record(L"Switch", pElement);
    tolv::IElementParameters* pParameters = ParametersOf(pElement);
    if (!pParameters)
        return false;
    const StatisticalKind* pKind = KindOf(pElement);
    // An element that is no longer counted loses all its statistical parameters; the result tells
    // whether one was removed.
    if (!pKind)
        return RemoveForeignParameters(pParameters, nullptr);
    // An element that never had statistical parameters is not given them here; that is left to
    // AddParameters and UpdateParameters.
    if (!HasAnyStatisticalParameter(pParameters) || TagOf(pParameters) == pKind->tag)
        return false;
    // The shared parameters keep their values. Machinery that becomes a facility loses
    // specification and rated power and gains material: 10 - 2 + 1 = 9 parameters.
    RemoveForeignParameters(pParameters, pKind);
    AddMissingParameters(pParameters, *pKind);
    SetTag(pParameters, pKind->tag);
    return true;
}

void OxStatisticalParametersUtils::UpdateParameters(tolv::IElement* pElement)
{
    Record(L"Update", pElement);
    tolv::IElementParameters* pParameters = ParametersOf(pElement);
    const StatisticalKind* pKind = pParameters ? KindOf(pElement) : nullptr;
    // The tag is left alone, so that SwitchParameters can still see a tag of the other kind.
    if (pKind)
        AddMissingParameters(pParameters, *pKind);
}

const std::vector<OxStatisticalParametersCall>& OxStatisticalParametersUtils::GetRecordedCalls()
{
    // This is the live list, not a copy: later calls add to it and ClearRecordedCalls empties it.
    return RecordedCalls();
}

void OxStatisticalParametersUtils::ClearRecordedCalls()
{
    RecordedCalls().clear();
}

void OxStatisticalParametersUtils::SetRecordingCalls(bool record)
{
    // Switching recording off keeps the entries made so far.
    IsRecordingCalls() = record;
}

std::vector<tolv::UniIdentity> OxStatisticalParametersUtils::GetOrderedParameterUids()
{
    // Must cover the parameters of both kinds, because removal and the test for existing
    // statistical parameters go through this list.
    return {P::PARAM_STATISTICAL_NAME,        P::PARAM_STATISTICAL_SPECIFICATION,
            P::PARAM_STATISTICAL_MATERIAL,    P::PARAM_STATISTICAL_UNIT,
            P::PARAM_STATISTICAL_UNIT_PRICE,  P::PARAM_STATISTICAL_QUANTITY,
            P::PARAM_STATISTICAL_RATED_POWER, P::PARAM_STATISTICAL_CYCLE_LENGTH,
            P::PARAM_STATISTICAL_CYCLE_UNIT,  P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE,
            P::PARAM_STATISTICAL_TYPE};
}

std::set<tolv::UniIdentity>
OxStatisticalParametersUtils::GetConstructionMachineryCategorys(const tolv::IDocument* pDoc)
{
    return CategoriesUnder(pDoc, tolv::BuiltInCategoryUniIdentities::BICU_CONSTRUCTION_MACHINERY);
}

std::set<tolv::UniIdentity>
OxStatisticalParametersUtils::GetTemporaryFacilityCategorys(const tolv::IDocument* pDoc)
{
    return CategoriesUnder(pDoc, tolv::BuiltInCategoryUniIdentities::BICU_TEMPORARY_FACILITY);
}

} // namespace ox
