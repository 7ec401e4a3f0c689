/*
 * Checks two lookups in the structure of a model: the flow sections of a storey and the topmost
 * category above a given one. Both are tried with ordinary data from a TestModel and with input
 * that has no answer, where an empty list or the invalid identity is expected.
 */
#include "CategoryCatalogue.h"
#include "DebugMessageMgr.h"
#include "IGenericElement.h"
#include "IInstance.h"
#include "IOxFlowSection.h"
#include "StructureCategoryUtils.h"
#include "TestModel.h"

#include <gtest/gtest.h>

using S = ox::StrovinCategoryUniIdentities;
using T = tolv::BuiltInCategoryUniIdentities;

TEST(StructureTest, FlowSectionsOfAStoreyInItsOrder)
{
    oxtest::TestModel model;
    // The sections are deliberately not in name order, so a lookup that sorted them would fail.
    const tolv::IGenericElement* p1F = model.AddStorey(L"1F", 0, {L"流水段2", L"流水段1"});
    const tolv::IGenericElement* pRoof = model.AddStorey(L"屋面", 9000, {});
    const tolv::IInstance* pWall = model.AddInstance(S::BICU_SHEAR_WALL, L"Q1");

    EXPECT_EQ(ox::IOxFlowSection::GetAllNameByBuildingStorey(&model.Doc(), p1F->GetElementId()),
              (std::vector<std::wstring>{L"流水段2", L"流水段1"}));
    EXPECT_TRUE(ox::IOxFlowSection::GetAllNameByBuildingStorey(&model.Doc(), pRoof->GetElementId()).empty());

    // Clearing here leaves only the two misuses below in the count: an element that is not a
    // storey, and a missing document.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    EXPECT_TRUE(ox::IOxFlowSection::GetAllNameByBuildingStorey(&model.Doc(), pWall->GetElementId()).empty());
    EXPECT_TRUE(ox::IOxFlowSection::GetAllNameByBuildingStorey(nullptr, p1F->GetElementId()).empty());
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 2u);
}

TEST(StructureTest, TopCategoryWalksUpTheTree)
{
    oxtest::TestModel model;
    const tolv::CategoryUidTree& tree = model.Doc().GetCategoryLibrary().GetUidTree();
    EXPECT_EQ(ox::StructureCategoryUtils::GetTopCategory(tree, S::BICU_LINK_BEAM), T::BICU_BEAM);
    // A category at the top is its own result.
    EXPECT_EQ(ox::StructureCategoryUtils::GetTopCategory(tree, T::BICU_BEAM), T::BICU_BEAM);
    // The position in the tree decides: a stair beam belongs under the stair, not under the beam.
    EXPECT_EQ(ox::StructureCategoryUtils::GetTopCategory(tree, S::BICU_STAIR_BEAM), T::BICU_NEW_STAIR);

    const tolv::UniIdentity a(tolv::GUID{1, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}});
    const tolv::UniIdentity b(tolv::GUID{2, 0, 0, {0, 0, 0, 0, 0, 0, 0, 2}});
    // Each entry maps a category to its parent, so a leads to b and b back to a. The walk never
    // meets a top and must stop with the invalid identity instead of looping forever.
    const tolv::CategoryUidTree cycle = {{a, b}, {b, a}};
    EXPECT_EQ(ox::StructureCategoryUtils::GetTopCategory(cycle, a), tolv::UniIdentity::InvalidUid);
    // The same result applies to an identity that the tree does not contain.
    EXPECT_EQ(ox::StructureCategoryUtils::GetTopCategory(tree, a), tolv::UniIdentity::InvalidUid);
}
