/*
 * Checks how statistical parameters follow an element's category: adding them, switching them when
 * they do not fit, and restoring missing ones, for machinery, temporary facilities and walls,
 * which get none. The cases act on elements of a freshly built model, then read back the tag and
 * the presence of single parameters. The call recorder belongs to the utility class and not to a
 * model, so a case that turns it on has to turn it off and empty it.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "BuiltInParameterUniIdentities.h"
#include "IElementParameters.h"
#include "IInstance.h"
#include "IParameter.h"
#include "IParameterDefinition.h"
#include "OxStatisticalParametersUtils.h"
#include "OxStatisticalTypeUtil.h"
#include "StatisticalParameterDefinitions.h"
#include "StrovinCategoryUniIdentities.h"
#include "TestModel.h"

#include <gtest/gtest.h>

namespace
{

using P = ox::BuiltInParameterUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;
using Utils = ox::OxStatisticalParametersUtils;

// The parameter is used without a check, so the element must already carry the type parameter; ask
// Has first for one that may not.
std::wstring TagOf(const tolv::IElement* pElement)
{
    return pElement->GetElementParameters()->GetParameterByUid(P::PARAM_STATISTICAL_TYPE)->GetValueAsString();
}

bool Has(const tolv::IElement* pElement, const tolv::UniIdentity& uid)
{
    return pElement->GetElementParameters()->HasParameter(uid);
}

} // namespace

TEST(StatisticsTest, NewMachineryAndFacilitiesGetTheirParametersAndTag)
{
    oxtest::TestModel model;
    tolv::IInstance* pCrane = model.AddInstance(S::OX_TOWER_CRANE, L"塔吊1");
    tolv::IInstance* pRoad = model.AddInstance(S::OX_TEMPORARY_ROAD, L"道路1");
    tolv::IInstance* pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1");
    for (tolv::IInstance* pElement : {pCrane, pRoad, pWall})
        Utils::AddParameters(pElement);

    EXPECT_EQ(TagOf(pCrane), ox::OxStatisticalTypeUtil::GetConstructionMachineryTag());
    EXPECT_TRUE(Has(pCrane, P::PARAM_STATISTICAL_RATED_POWER));
    EXPECT_FALSE(Has(pCrane, P::PARAM_STATISTICAL_MATERIAL));
    EXPECT_EQ(TagOf(pRoad), ox::OxStatisticalTypeUtil::GetTemporaryFacilityTag());
    EXPECT_TRUE(Has(pRoad, P::PARAM_STATISTICAL_MATERIAL));
    EXPECT_FALSE(Has(pRoad, P::PARAM_STATISTICAL_RATED_POWER));
    EXPECT_FALSE(Has(pWall, P::PARAM_STATISTICAL_TYPE));
}

TEST(StatisticsTest, SwitchFixesAStaleTagAndUpdateRestoresMissingParameters)
{
    oxtest::TestModel model;
    tolv::IInstance* pCrane = model.AddInstance(S::OX_TOWER_CRANE, L"塔吊1");
    Utils::AddParameters(pCrane);
    // The return value tells whether anything had to change: a crane with fitting parameters gives
    // false.
    EXPECT_FALSE(Utils::SwitchParameters(pCrane));

    // The crane now looks like a temporary facility, with the wrong tag and a material. Switching
    // goes by the category, so it puts the machinery tag back and drops the material.
    oxtest::TestModel::SetText(pCrane, P::PARAM_STATISTICAL_TYPE,
                               ox::OxStatisticalTypeUtil::GetTemporaryFacilityTag());
    oxtest::TestModel::SetText(pCrane, P::PARAM_STATISTICAL_MATERIAL, L"钢");
    EXPECT_TRUE(Utils::SwitchParameters(pCrane));
    EXPECT_EQ(TagOf(pCrane), ox::OxStatisticalTypeUtil::GetConstructionMachineryTag());
    EXPECT_FALSE(Has(pCrane, P::PARAM_STATISTICAL_MATERIAL));

    pCrane->GetElementParameters()->RemoveParameter(P::PARAM_STATISTICAL_QUANTITY);
    Utils::UpdateParameters(pCrane);
    EXPECT_TRUE(Has(pCrane, P::PARAM_STATISTICAL_QUANTITY));

    tolv::IInstance* pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1");
    EXPECT_FALSE(Utils::SwitchParameters(pWall));
    // A wall without statistical parameters needs no switch; a single stray one is removed and
    // reported as a change.
    oxtest::TestModel::SetText(pWall, P::PARAM_STATISTICAL_NAME, L"误加的");
    EXPECT_TRUE(Utils::SwitchParameters(pWall));
    EXPECT_FALSE(Has(pWall, P::PARAM_STATISTICAL_NAME));
}

TEST(StatisticsTest, CategoriesOfEachKindComeFromTheDocument)
{
    oxtest::TestModel model;
    const std::set<tolv::UniIdentity> machinery = Utils::GetConstructionMachineryCategorys(&model.Doc());
    // The whole set is compared, parent category included, so a machinery category added to the
    // model base fails here until it is listed.
    EXPECT_EQ(machinery,
              (std::set<tolv::UniIdentity>{T::BICU_CONSTRUCTION_MACHINERY, S::OX_TOWER_CRANE,
                                           S::OX_CONSTRUCTION_ELEVATOR, S::OX_CONCRETE_PUMP_TRUCK}));
    const std::set<tolv::UniIdentity> facilities = Utils::GetTemporaryFacilityCategorys(&model.Doc());
    EXPECT_EQ(facilities.count(S::OX_PREFAB_SITE_OFFICE), 1u);
    EXPECT_EQ(facilities.count(S::OX_TOWER_CRANE), 0u);
    EXPECT_TRUE(Utils::GetTemporaryFacilityCategorys(nullptr).empty());
}

TEST(StatisticsTest, DefinitionsAndOrderCoverEveryStatisticalParameter)
{
    const std::vector<tolv::UniIdentity> ordered = Utils::GetOrderedParameterUids();
    // Asserted because front and back need a non-empty list; the name comes first and the type tag
    // last.
    ASSERT_EQ(ordered.size(), 11u);
    EXPECT_EQ(ordered.front(), GetParamDef_StatisticalName()->GetUid());
    EXPECT_EQ(ordered.back(), GetParamDef_StatisticalType()->GetUid());
    EXPECT_EQ(GetParamDef_StatisticalCycleUnitPrice()->GetUid(), P::PARAM_STATISTICAL_CYCLE_UNIT_PRICE);
    EXPECT_EQ(GetParamDef_StatisticalQuantity()->GetName(), L"工程数量");
}

// Calls are recorded only while asked: a session would keep every element of every transaction.
TEST(StatisticsTest, EachCallWithAnElementIsRecordedInOrder)
{
    oxtest::TestModel model;
    tolv::IInstance* pCrane = model.AddInstance(S::OX_TOWER_CRANE, L"塔吊1");
    Utils::ClearRecordedCalls();
    Utils::AddParameters(pCrane);
    EXPECT_TRUE(Utils::GetRecordedCalls().empty());

    Utils::SetRecordingCalls(true);
    Utils::AddParameters(pCrane);
    // The crane already fits its category, so this switch changes nothing, yet it is recorded.
    Utils::SwitchParameters(pCrane);
    Utils::UpdateParameters(pCrane);
    // A call without an element leaves no record, so the four calls made while recording give
    // three operations.
    Utils::UpdateParameters(nullptr);
    std::vector<std::wstring> operations;
    for (const ox::OxStatisticalParametersCall& call : Utils::GetRecordedCalls())
    {
        EXPECT_EQ(call.elementId, pCrane->GetElementId());
        operations.push_back(call.operation);
    }
    EXPECT_EQ(operations, (std::vector<std::wstring>{L"Add", L"Switch", L"Update"}));
    // The recorder outlives this test; left on or filled, it would carry its state into later
    // ones.
    Utils::SetRecordingCalls(false);
    Utils::ClearRecordedCalls();
    EXPECT_TRUE(Utils::GetRecordedCalls().empty());
}
