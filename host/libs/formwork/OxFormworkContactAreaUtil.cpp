/*
 * Computes a formwork contact area from an instance's category and dimension parameters. The
 * category and its top category select a member kind, and the kind selects the formula. The public
 * method checks its inputs before this and clamps the result after it, so 0 stands both for an
 * unsupported member and for one whose data could not be read.
 */
#include "OxFormworkContactAreaUtil.h"

#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "DebugMessageMgr.h"
#include "ICategoryLibrary.h"
#include "IElementBasicInformation.h"
#include "IInstance.h"
#include "OxElementParameterUtils.h"
#include "StrovinCategoryUniIdentities.h"

namespace ox
{
namespace
{

using T = tolv::BuiltInCategoryUniIdentities;
using P = BuiltInParameterUniIdentities;

enum class MemberKind
{
    Unknown,
    Column,
    Beam,
    Wall,
    Slab,
};

// The stair beam's own category has to be tested before the stair's top category, which would
// otherwise make it a Slab.
MemberKind KindOf(const tolv::UniIdentity& categoryUid, const tolv::UniIdentity& topCategoryUid)
{
    // A stair beam sits under the stair but is formed like any beam.
    if (categoryUid == StrovinCategoryUniIdentities::BICU_STAIR_BEAM || topCategoryUid == T::BICU_BEAM)
        return MemberKind::Beam;
    if (topCategoryUid == T::BICU_COLUMN)
        return MemberKind::Column;
    if (topCategoryUid == T::BICU_WALL)
        return MemberKind::Wall;
    if (topCategoryUid == T::BICU_STRUCTURE_FLOOR || topCategoryUid == T::BICU_NEW_ROOF ||
        topCategoryUid == T::BICU_NEW_STAIR)
        return MemberKind::Slab;
    return MemberKind::Unknown;
}

double AreaOf(const tolv::IInstance* pInstance, MemberKind kind)
{
    const double length = OxElementParameterUtils::GetDouble(pInstance, P::PARAM_LENGTH);
    const double width = OxElementParameterUtils::GetDouble(pInstance, P::PARAM_WIDTH);
    const double height = OxElementParameterUtils::GetDouble(pInstance, P::PARAM_HEIGHT);
    switch (kind)
    {
    case MemberKind::Column:
        // Length 0.5, width 0.4 and height 3 give 2 * 0.9 * 3 = 5.4.
        return 2.0 * (length + width) * height;
    case MemberKind::Beam:
        // Height 0.6, width 0.3 and length 5 give (1.2 + 0.3) * 5 = 7.5; the top is not counted.
        return (2.0 * height + width) * length;
    case MemberKind::Wall:
        // The end faces are left out, so the width has no influence.
        return 2.0 * length * height;
    case MemberKind::Slab:
        // Uses the area parameter as it is; the three dimensions read above play no part.
        return OxElementParameterUtils::GetDouble(pInstance, P::PARAM_AREA);
    case MemberKind::Unknown:
        break;
    }
    return 0.0;
}

} // namespace

double OxFormworkContactAreaUtil::CalcContactArea(const tolv::IInstance* pInstance, double* /*pDetail*/,
                                                  double /*slopeAngle*/) const
{
    if (!pInstance)
    {
        TOLV_DEBUG_WARN(L"pInstance为空", L"ox", L"2024-01-01");
        return 0.0;
    }
    const tolv::ICategoryLibrary* pLibrary = tolv::ICategoryLibrary::Get(m_pDoc);
    const tolv::IElementBasicInformation* pInfo = pInstance->GetBasicInformation();
    if (!pLibrary || !pInfo)
    {
        TOLV_DEBUG_WARN(L"缺少类别库或构件信息", L"ox", L"2024-01-01");
        return 0.0;
    }
    const tolv::UniIdentity categoryUid = pInfo->GetCategoryUid();
    const double area = AreaOf(pInstance, KindOf(categoryUid, pLibrary->GetTopCategoryUid(categoryUid)));
    // Negative dimensions are bad data, never a negative area.
    return area > 0.0 ? area : 0.0;
}

} // namespace ox
