// The category-and-parameter builder on the shipped catalogue and the sample building: what
// the create dialog's category and parameter trees show.

#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "InteractionTestSupport.h"
#include "OxDetailListCheckBoxStatus.h"
#include "StrovinCategoryUniIdentities.h"

#include <QString>
#include <gtest/gtest.h>

namespace
{

using C = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Builder = ox::OxDetailListCategoryAndParamBuilder;
using NameList = std::vector<std::wstring>;

class SampleBuildingCategoriesTest : public ::testing::Test
{
protected:
    // If the model cannot be opened, the assertion leaves SetUp before anything is activated, and
    // gtest skips the test body.
    void SetUp() override
    {
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        std::wstring error;
        m_pDoc = tolv::IDocumentManager::Get()->OpenDocument(OX_SAMPLE_MODEL, error);
        ASSERT_NE(m_pDoc, nullptr) << QString::fromStdWString(error).toStdString();
        tolv::IDocumentManager::Get()->ActivateDocument(m_pDoc);
    }
    void TearDown() override { tolv::IDocumentManager::Get()->CloseDocument(m_pDoc); }

    // The catalogue's entry of the category in the group, as the tree hands it over.
    static ox::OxDetailListCategoryInfo Entry(const Builder& builder, const std::wstring& group,
                                              const tolv::UniIdentity& categoryUid)
    {
        for (const ox::OxDetailListCategoryInfo& info : builder.GetCategoriesByGroupName(group))
        {
            if (info.GetCategoryUid() == categoryUid)
                return info;
        }
        // ADD_FAILURE marks the test as failed but lets it run on, so an entry still has to be
        // returned. It carries the category asked for, without a top category.
        ADD_FAILURE() << "not in the group";
        return ox::OxDetailListCategoryInfo(categoryUid);
    }

    tolv::IDocument* m_pDoc = nullptr;
};

// The concrete parameters of the catalogue; the model names the storey parameter "楼层".
const NameList ConcreteNames = {L"所属楼层", L"混凝土强度等级", L"长度",         L"宽度", L"高度", L"厚度",
                                L"面积",     L"体积",           L"模板接触面积", L"材料", L"楼层"};
// The names doors and windows offer: the concrete ones in the same order, without strength grade,
// length, thickness, volume and formwork area.
const NameList OpeningNames = {L"所属楼层", L"宽度", L"高度", L"面积", L"材料", L"楼层"};

TEST_F(SampleBuildingCategoriesTest, ANewListOffersTheCatalogueGroupsAndTheChosenCategoriesNames)
{
    Builder builder(0, tolv::ElementId::InvalidID);
    EXPECT_EQ(builder.GetGroupNames(), (NameList{L"主体结构", L"基础", L"门窗", L"施工机械", L"临建设施"}));
    EXPECT_EQ(builder.GetCategoriesByGroupName(L"主体结构").size(), 24u);
    EXPECT_EQ(builder.GetCategoriesByGroupName(L"基础").size(), 7u);
    EXPECT_EQ(builder.GetCategoriesByGroupName(L"门窗"),
              (std::vector<ox::OxDetailListCategoryInfo>{ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR),
                                                         ox::OxDetailListCategoryInfo(C::BICU_NEW_WINDOW)}));
    EXPECT_EQ(Entry(builder, L"主体结构", S::BICU_SHEAR_WALL).GetTopCategoryUid(), C::BICU_WALL);

    // The selection is written straight into the builder's map. The parameter names are worked out
    // by the Build calls, so one has to follow each change of the selection.
    builder.GetSelectedCategories()[L"主体结构"] = {Entry(builder, L"主体结构", S::BICU_SHEAR_WALL),
                                                    Entry(builder, L"主体结构", S::BICU_FRAMED_BEAM)};
    builder.BuildAllParamNames();
    EXPECT_EQ(builder.GetParamNames(), ConcreteNames);
    // Shear walls and framed beams offer the same eleven names, so the common names equal all
    // names here.
    builder.BuildSameParamNames();
    EXPECT_EQ(builder.GetParamNames(), ConcreteNames);

    // The crane shares only 所属楼层 with the two concrete categories, which cuts the common names
    // from eleven to one.
    builder.GetSelectedCategories()[L"施工机械"] = {Entry(builder, L"施工机械", S::OX_TOWER_CRANE)};
    builder.BuildSameParamNames();
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"所属楼层"}));
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
}

TEST_F(SampleBuildingCategoriesTest, AnEditedDoorsAndWindowsListComesBackUnderItsFirstGroup)
{
    ox::OxDetailListCheckBoxStatus onlyCommon;
    onlyCommon.SetOnlyDisplaySameParams(true);
    // The template is given the two categories and the check-box status, but not the group the
    // categories were picked from.
    const ox::IOxDetailListTemplate* pTemplate =
        interactiontest::AddTemplate(m_pDoc, {C::BICU_NEW_DOOR, C::BICU_NEW_WINDOW}, &onlyCommon);
    Builder builder(1, pTemplate->GetElementId());
    // The catalogue also lists both categories under 门窗, yet they come back under 主体结构, the first
    // of the group names. Code that looks up a selection after editing cannot count on the group
    // the user once chose.
    EXPECT_EQ(builder.GetSelectedCategories(),
              (Builder::CategoryGroupMap{{L"主体结构",
                                          {ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR),
                                           ox::OxDetailListCategoryInfo(C::BICU_NEW_WINDOW)}}}));
    EXPECT_TRUE(builder.IsOnlyDisplaySameParams());
    // No Build call is made here: in edit mode the constructor itself fills the names, following
    // the stored flag.
    EXPECT_EQ(builder.GetParamNames(), OpeningNames);
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
}

} // namespace
