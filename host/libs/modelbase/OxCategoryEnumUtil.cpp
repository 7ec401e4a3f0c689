/*
 * Decides whether a category, or a single instance, counts as concrete. The category is checked
 * first against a fixed list; for an instance, the material parameter can then only overrule a
 * yes, never turn a no into a yes.
 */
#include "OxCategoryEnumUtil.h"

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "IElementBasicInformation.h"
#include "IInstance.h"
#include "IParameter.h"
#include "OxElementParameterUtils.h"
#include "StrovinCategoryUniIdentities.h"

#include <algorithm>
#include <iterator>

namespace ox
{
namespace
{

using T = tolv::BuiltInCategoryUniIdentities;
using S = StrovinCategoryUniIdentities;

// Matched exactly, without looking at parents: a sub-category counts only if it is listed itself,
// and listing a top category does not bring in its sub-categories.
constexpr tolv::UniIdentity kConcreteCategories[] = {
    S::BICU_SHEAR_WALL,
    S::BICU_WALL_UNCATEGORY,
    S::BICU_FRAMED_BEAM,
    S::BICU_LINK_BEAM,
    S::BICU_RING_BEAM,
    S::BICU_LINTEL_BEAM,
    S::BICU_BEAM_UNCATEGORY,
    T::BICU_AXILLARY_ANGLE,
    T::BICU_STRUCTURE_FLOOR,
    T::BICU_NEW_ROOF,
    T::BICU_CORNICE,
    S::OX_DRAWING_RAMP_SLAB,
    S::BICU_FRAMED_COLUMN,
    S::BICU_CONTRSTUCTIONAL_COLUMN,
    S::BICU_COLUMN_UNCATEGORY,
    T::BICU_COLUMN_CAP,
    T::BICU_COLUMN_SUPPORT,
    S::BICU_STAIR_STEP,
    S::BICU_STAIR_PLATFORM,
    S::BICU_STAIR_BEAM,
    T::BICU_NEW_STAIR,
    T::BICU_NEW_COMBINED_STAIR,
    T::BICU_STRUCTURE_STRIP_FOUNDATION,
    T::BICU_STRUCTURE_FOUNDATION,
    S::BICU_CONCRETE_INDEPENDENT_FOUNDATION,
    S::BICU_CONCRETE_PILE_FOUNDATION_CAP,
    S::BICU_CUSHION,
    S::BICU_SUMP_PIT,
    S::OX_DRAWING_RAMP_RAFT_FLOOR,
};

// A missing or empty material names nothing, so the category alone decides. The test looks for the
// substring: L"C30混凝土" still counts as concrete, while L"钢" makes this return true.
bool NamesOtherMaterial(const tolv::IInstance* pInstance)
{
    tolv::OwnerPtr<tolv::IParameter> opMaterial =
        OxElementParameterUtils::FindParameter(pInstance, BuiltInParameterUniIdentities::PARAM_MATERIAL);
    if (!opMaterial)
        return false;
    const std::wstring material = opMaterial->GetValueAsString();
    return !material.empty() && material.find(L"混凝土") == std::wstring::npos;
}

} // namespace

bool OxCategoryEnumUtil::IsConcreteCategory(const tolv::UniIdentity& categoryUid)
{
    return std::find(std::begin(kConcreteCategories), std::end(kConcreteCategories), categoryUid) !=
           std::end(kConcreteCategories);
}

bool OxCategoryEnumUtil::IsConcreteInstance(const tolv::IInstance* pInstance) const
{
    if (!pInstance)
        return false;
    const tolv::IElementBasicInformation* pInfo = pInstance->GetBasicInformation();
    // Checked before the material, which spares the parameter lookup for instances of other
    // categories.
    if (!pInfo || !IsConcreteCategory(pInfo->GetCategoryUid()))
        return false;
    return !NamesOtherMaterial(pInstance);
}

} // namespace ox
