/*
 * Checks how the builder starts, selects categories and derives the parameter names it offers. The
 * fixture installs a catalogue and activates a document before a test constructs its builder,
 * because the builder reads the catalogue at that moment. Tests then change the selection,
 * directly or through the builder, and ask for the union or the intersection of the names. In edit
 * mode the selection and the flag come from a template written to the document beforehand.
 * Warnings collect in a shared manager, so their exact number and text are part of what is
 * expected.
 */
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IOxDetailListTemplate.h"
#include "IParameterValueStorage.h"
#include "InteractionTestSupport.h"
#include "OxDetailListCheckBoxStatus.h"
#include "OxDetailListUiUtils.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace interactiontest;

namespace
{

using C = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Builder = ox::OxDetailListCategoryAndParamBuilder;
using NameList = std::vector<std::wstring>;
using Categories = std::vector<ox::OxDetailListCategoryInfo>;

const int D = tolv::PST_Double;
// The modes as the constructor and InitBuilder take them: the first starts with nothing selected,
// the second loads the template whose id is passed along.
const int NewMode = 0;
const int EditMode = 1;

ox::OxDetailListCheckBoxStatus OnlyCommon(bool onlyCommon)
{
    ox::OxDetailListCheckBoxStatus status;
    status.SetOnlyDisplaySameParams(onlyCommon);
    return status;
}

// Walls and beams in "B结构", doors in "A门窗" and again in "B结构".
class CategoryAndParamBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The warnings live in a singleton, so those of an earlier test would otherwise show up in
        // this one.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        // Added before "A门窗", against the order of the names, so that a test can tell the
        // catalogue's order from the sorted order of the selection map.
        m_catalogue.AddGroup(L"B结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL),
                                        ox::OxDetailListCategoryInfo(C::BICU_BEAM),
                                        ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)});
        m_catalogue.AddGroup(L"A门窗", {ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)});
        // Wall and beam list P and Q in opposite order, which lets the expected lists show whose
        // order a result follows.
        m_catalogue.SetParams(C::BICU_WALL, {Info(L"P", 3), Info(L"Q", 3)});
        m_catalogue.SetParams(C::BICU_BEAM, {Info(L"Q", 3), Info(L"P", 3), Info(L"R", 3)});
        m_catalogue.SetParams(C::BICU_NEW_DOOR, {Info(L"P", 3), Info(L"樘数", 2)});
        // The builder is given a mode and an id but no document, so the one it should work on has
        // to be current.
        m_document.Activate();
    }

    // Declared before the document and therefore destroyed after it: the document closes while
    // this catalogue is still installed.
    FakeCatalogue m_catalogue;
    OpenDocument m_document;
};

TEST_F(CategoryAndParamBuilderTest, ANewBuilderOffersTheCatalogueAndNothingSelected)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    // The catalogue's own order, not sorted by name.
    EXPECT_EQ(builder.GetGroupNames(), (NameList{L"B结构", L"A门窗"}));
    EXPECT_EQ(builder.GetCategoriesByGroupName(L"A门窗"),
              Categories{ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)});
    EXPECT_EQ(builder.GetGeneralFieldNames(),
              (NameList{L"数量", L"类别", L"二级类别", L"族名称", L"类型名称", L"流水段"}));
    EXPECT_TRUE(builder.IsGeneralFieldName(L"流水段"));
    EXPECT_FALSE(builder.IsGeneralFieldName(L"序号"));
    EXPECT_TRUE(builder.GetParamNames().empty());
    EXPECT_TRUE(builder.GetSelectedCategoryUids().empty());
    EXPECT_FALSE(builder.IsOnlyDisplaySameParams());
    EXPECT_TRUE(WarningTexts().empty());

    // Asking for an unknown group gives an empty list and one warning. The count at the end of the
    // test shows that the question did not add the group.
    EXPECT_TRUE(builder.GetCategoriesByGroupName(L"没有的组").empty());
    EXPECT_EQ(WarningTexts(), NameList{L"不存在组名：没有的组！"});
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings()[0].function,
              "ox::OxDetailListCategoryAndParamBuilder::GetCategoriesByGroupName");
    EXPECT_EQ(builder.GetGroupNames().size(), 2u);
}

TEST_F(CategoryAndParamBuilderTest, WithoutACatalogueTheBuilderStaysEmpty)
{
    ox::IOxDetailListCategoryParamsManager* pShipped =
        ox::IOxDetailListCategoryParamsManager::Install(nullptr);
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    // Put back before the checks, which shows that the builder keeps what it found when
    // constructed and does not look for the catalogue again in the getters.
    ox::IOxDetailListCategoryParamsManager::Install(pShipped);
    EXPECT_TRUE(builder.GetGroupNames().empty());
    // Even the general field names are missing: a start without a catalogue leaves these lists
    // unfilled.
    EXPECT_TRUE(builder.GetGeneralFieldNames().empty());
    EXPECT_TRUE(builder.GetParamNames().empty());
    EXPECT_EQ(WarningTexts(), NameList{L"pCategoryParamsManager为空"});
}

TEST_F(CategoryAndParamBuilderTest, UnionAndIntersectionOfTheSelectedCategoriesNames)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedCategories()[L"B结构"] = {ox::OxDetailListCategoryInfo(C::BICU_WALL),
                                                 ox::OxDetailListCategoryInfo(C::BICU_BEAM)};
    builder.BuildAllParamNames();
    // The union follows the walk through the selection: the wall gives P and Q, then the beam adds
    // only R.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"P", L"Q", L"R"}));
    builder.BuildSameParamNames();
    // The intersection comes in the order of the category walked last. Here that is the beam with
    // Q, P, R, from which R drops out because the wall lacks it.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"Q", L"P"}));

    // A beam's own parameter of a name the catalogue gives as well is offered once.
    m_document.AddInstance(C::BICU_BEAM, m_document.AddType(C::BICU_BEAM, {}), {{L"Q", D}, {L"梁的参数", D}});
    builder.BuildSameParamNames();
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"Q", L"P"}));
    builder.BuildAllParamNames();
    // Parameters found on elements come after the catalogue's. Q is on the beam as well but keeps
    // its place, so only 梁的参数 is new.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"P", L"Q", L"R", L"梁的参数"}));
    // Two categories are selected, but the document holds just one beam type and no wall.
    EXPECT_EQ(builder.GetTypeParamInfoCache().size(), 1u);

    // One category alone offers its whole list.
    builder.GetSelectedCategories()[L"B结构"] = {ox::OxDetailListCategoryInfo(C::BICU_BEAM)};
    builder.BuildSameParamNames();
    // With nothing to intersect against, R returns, and 梁的参数 stays because the single beam in the
    // document carries it.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"Q", L"P", L"R", L"梁的参数"}));
}

// The intersection also holds, within a category, only what all its elements carry.
TEST_F(CategoryAndParamBuilderTest, OnlyCommonNamesLeaveOutWhatNotEveryBeamCarries)
{
    // Both beams share this type, so its parameter counts as carried by each of them, while X and
    // Y are each on one beam only.
    const tolv::ElementId type = m_document.AddType(C::BICU_BEAM, {{L"截面", D}});
    m_document.AddInstance(C::BICU_BEAM, type, {{L"X", D}});
    m_document.AddInstance(C::BICU_BEAM, type, {{L"Y", D}});
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedCategories()[L"B结构"] = {ox::OxDetailListCategoryInfo(C::BICU_BEAM)};
    builder.BuildSameParamNames();
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"Q", L"P", L"R", L"截面"}));
    builder.BuildAllParamNames();
    // The first beam brings its own X and then 截面 from its type; the second adds only Y, since 截面
    // is already held.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"Q", L"P", L"R", L"X", L"截面", L"Y"}));
}

TEST_F(CategoryAndParamBuilderTest, TheSelectionIsWalkedInGroupNameOrderEachCategoryOnce)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedCategories()[L"B结构"] = {ox::OxDetailListCategoryInfo(C::BICU_BEAM),
                                                 ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)};
    builder.GetSelectedCategories()[L"A门窗"] = {ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)};
    // "A门窗" was filled second but sorts first, so the door leads; its second listing under "B结构"
    // is passed over.
    EXPECT_EQ(builder.GetSelectedCategoryUids(),
              (std::vector<tolv::UniIdentity>{C::BICU_NEW_DOOR, C::BICU_BEAM}));
    builder.BuildAllParamNames();
    // The door gives P and 樘数; of the beam's Q, P, R only Q and R are new. P is the one name both
    // have, hence the intersection below.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"P", L"樘数", L"Q", L"R"}));
    builder.BuildSameParamNames();
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"P"}));
}

TEST_F(CategoryAndParamBuilderTest, EditModeRestoresTheTemplatesCategoriesAndFlag)
{
    const ox::OxDetailListCheckBoxStatus onlyCommon = OnlyCommon(true);
    const ox::IOxDetailListTemplate* pTemplate =
        AddTemplate(m_document.Get(), {C::BICU_BEAM, C::BICU_WALL}, &onlyCommon);
    Builder builder(EditMode, pTemplate->GetElementId());
    // The template stores categories without groups. The builder looks the group up in the
    // catalogue and keeps the template's order within it, beam before wall.
    EXPECT_EQ(builder.GetSelectedCategories(),
              (Builder::CategoryGroupMap{{L"B结构",
                                          {ox::OxDetailListCategoryInfo(C::BICU_BEAM),
                                           ox::OxDetailListCategoryInfo(C::BICU_WALL)}}}));
    EXPECT_TRUE(builder.IsOnlyDisplaySameParams());
    // Built as the intersection, in the wall's order.
    EXPECT_EQ(builder.GetParamNames(), (NameList{L"P", L"Q"}));
    EXPECT_TRUE(WarningTexts().empty());

    // The flag of a template without check-box status stays false.
    Builder withoutStatus(EditMode, AddTemplate(m_document.Get(), {C::BICU_WALL})->GetElementId());
    EXPECT_FALSE(withoutStatus.IsOnlyDisplaySameParams());
    EXPECT_EQ(withoutStatus.GetParamNames(), (NameList{L"P", L"Q"}));
    // The first builder raised no warning, so this single one belongs to the template without
    // status.
    EXPECT_EQ(WarningTexts(), NameList{L"pDetailListCheckBoxStatus为空"});
}

TEST_F(CategoryAndParamBuilderTest, EditModeSelectsEachCategoryOnceAndKeepsOnesTheCatalogueLacks)
{
    const ox::OxDetailListCheckBoxStatus status = OnlyCommon(false);
    // The door is listed in two groups and twice in the template; shear walls are not listed.
    const ox::IOxDetailListTemplate* pTemplate =
        AddTemplate(m_document.Get(), {C::BICU_NEW_DOOR, S::BICU_SHEAR_WALL, C::BICU_NEW_DOOR}, &status);
    Builder builder(EditMode, pTemplate->GetElementId());
    // The door goes to "B结构", the first group listing it in catalogue order, although "A门窗" sorts
    // earlier. The shear wall is kept as a sub-category of the wall, under the group for
    // uncatalogued categories.
    EXPECT_EQ(builder.GetSelectedCategories(),
              (Builder::CategoryGroupMap{{Builder::UncataloguedGroupName,
                                          {ox::OxDetailListCategoryInfo(C::BICU_WALL, S::BICU_SHEAR_WALL)}},
                                         {L"B结构", {ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)}}}));
    // The walk goes by group name, and "B结构" sorts before the uncatalogued group. A sub-category
    // is reported by its own identity, not by that of its top category.
    EXPECT_EQ(builder.GetSelectedCategoryUids(),
              (std::vector<tolv::UniIdentity>{C::BICU_NEW_DOOR, S::BICU_SHEAR_WALL}));
    ASSERT_EQ(WarningTexts().size(), 1u);
    EXPECT_EQ(WarningTexts()[0], L"类别目录中没有模板的类别：" + S::BICU_SHEAR_WALL.GetGuidString());
    EXPECT_EQ(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings()[0].function,
              "ox::OxDetailListCategoryAndParamBuilder::UpdateBuilderInfosByTemplateId");
}

TEST_F(CategoryAndParamBuilderTest, TheGroupOfCategoriesTheCatalogueLacksCanBeAnElementName)
{
    // Guards the constant itself: a new value with a space in it or a digit in front would not be
    // a valid XML name.
    EXPECT_TRUE(ox::DetailListUiUtils::IsXmlName(Builder::UncataloguedGroupName, false));
}

TEST_F(CategoryAndParamBuilderTest, ACategoryIsChosenOnceAndUnchosenEverywhere)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    const ox::OxDetailListCategoryInfo door(C::BICU_NEW_DOOR);
    builder.SelectCategory(L"A门窗", door);
    builder.SelectCategory(L"B结构", ox::OxDetailListCategoryInfo(C::BICU_WALL));
    // Chosen under one group, the door is not chosen again under the other.
    builder.SelectCategory(L"B结构", door);
    EXPECT_EQ(builder.GetSelectedCategories(),
              (Builder::CategoryGroupMap{{L"A门窗", {door}},
                                         {L"B结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL)}}}));
    EXPECT_TRUE(builder.IsCategorySelected(C::BICU_NEW_DOOR));
    EXPECT_FALSE(builder.IsCategorySelected(C::BICU_BEAM));

    // A selection read from elsewhere may hold it twice; unchosen, it leaves both groups, and a
    // group it leaves empty goes while one that was empty stays.
    builder.GetSelectedCategories()[L"B结构"].push_back(door);
    builder.GetSelectedCategories()[L"C空"] = {};
    // "A门窗" held only the door and disappears, "B结构" keeps its wall, and "C空" was empty beforehand
    // and is left alone.
    builder.DeselectCategory(C::BICU_NEW_DOOR);
    EXPECT_EQ(
        builder.GetSelectedCategories(),
        (Builder::CategoryGroupMap{{L"B结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL)}}, {L"C空", {}}}));
    EXPECT_FALSE(builder.IsCategorySelected(C::BICU_NEW_DOOR));
}

TEST_F(CategoryAndParamBuilderTest, ChosenCategoriesTheCatalogueLacksAreOfferedWhereTheyAreChosen)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    const ox::OxDetailListCategoryInfo shearWall(C::BICU_WALL, S::BICU_SHEAR_WALL);
    const ox::OxDetailListCategoryInfo column(C::BICU_COLUMN);
    // Covers three cases: a category missing from a group the catalogue has, one in a group it
    // does not have, and a door that it already lists under other groups.
    builder.GetSelectedCategories() = {{L"B结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL), shearWall}},
                                       {L"Z其他", {column, ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)}}};
    // The second pass has to change nothing: offering the same selection again must not add a
    // group or a category twice.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        builder.OfferSelectedCategories();
        // A group new to the catalogue is appended after its own groups, just as the shear wall is
        // appended after the categories of "B结构".
        EXPECT_EQ(builder.GetGroupNames(), (NameList{L"B结构", L"A门窗", L"Z其他"}));
        EXPECT_EQ(builder.GetCategoriesByGroupName(L"B结构"),
                  (Categories{ox::OxDetailListCategoryInfo(C::BICU_WALL),
                              ox::OxDetailListCategoryInfo(C::BICU_BEAM),
                              ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR), shearWall}));
        // The door is the catalogue's already.
        EXPECT_EQ(builder.GetCategoriesByGroupName(L"Z其他"), Categories{column});
    }
    // Unchosen, what was offered stays offered, to be chosen again.
    builder.DeselectCategory(C::BICU_COLUMN);
    builder.OfferSelectedCategories();
    EXPECT_EQ(builder.GetCategoriesByGroupName(L"Z其他"), Categories{column});
}

TEST_F(CategoryAndParamBuilderTest, EditModeWithoutATemplateLoadsNothing)
{
    for (const MissingTemplate& c : MissingTemplates(m_document))
    {
        // Each case expects exactly one warning, so those of the case before have to go first.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        Builder builder(EditMode, c.templateId);
        EXPECT_TRUE(builder.GetSelectedCategories().empty()) << c.label;
        EXPECT_FALSE(builder.IsOnlyDisplaySameParams()) << c.label;
        EXPECT_TRUE(builder.GetParamNames().empty()) << c.label;
        // The catalogue's groups are there all the same; only what would come from the template is
        // left out.
        EXPECT_EQ(builder.GetGroupNames().size(), 2u) << c.label;
        EXPECT_EQ(WarningTexts(), NameList{c.warning}) << c.label;
    }
}

TEST_F(CategoryAndParamBuilderTest, ANewStartEmptiesTheSelectionTheNamesAndTheCache)
{
    Builder builder(NewMode, tolv::ElementId::InvalidID);
    // The beam's own parameter gives the cache something to hold. Without it the assertion below
    // would fail, and finding an empty cache after the restart would prove nothing.
    m_document.AddInstance(C::BICU_BEAM, m_document.AddType(C::BICU_BEAM, {}), {{L"梁的参数", D}});
    builder.GetSelectedCategories()[L"B结构"] = {ox::OxDetailListCategoryInfo(C::BICU_BEAM)};
    builder.SetOnlyDisplaySameParams(true);
    builder.BuildAllParamNames();
    ASSERT_FALSE(builder.GetTypeParamInfoCache().empty());
    // The same object is started again, so anything left over from the first use would show in the
    // checks that follow.
    builder.InitBuilder(NewMode, tolv::ElementId::InvalidID);
    EXPECT_TRUE(builder.GetSelectedCategories().empty());
    EXPECT_TRUE(builder.GetParamNames().empty());
    EXPECT_TRUE(builder.GetTypeParamInfoCache().empty());
    EXPECT_FALSE(builder.IsOnlyDisplaySameParams());
}

} // namespace
