/*
 * Checks the map from parameter name to description that the manager keeps for each document. The
 * manager is one shared object whose entries outlive a test, so the fixture opens a new document
 * each time and thereby gets a new runtime id and an unfilled map. The first lookup for an id
 * reads the whole catalogue and stores the result, even an empty one; later lookups and the
 * summing check use what is stored. A test therefore has to set up its catalogue parameters before
 * the first lookup.
 */
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "Document.h"
#include "IDocument.h"
#include "InteractionTestSupport.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace interactiontest;

namespace
{

using C = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using Manager = ox::OxDetailListParamInfoMapManager;

// Whole warnings rather than just their texts, because these tests also check which function
// raised them.
std::vector<tolv::DebugWarning> Warnings()
{
    return tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
}

class ParamInfoMapManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        // Three categories in two groups: filling one document's map asks the catalogue three
        // times, and the counts in the tests rest on that.
        m_catalogue.AddGroup(L"结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL),
                                       ox::OxDetailListCategoryInfo(C::BICU_BEAM)});
        m_catalogue.AddGroup(L"门窗", {ox::OxDetailListCategoryInfo(C::BICU_NEW_DOOR)});
        m_document.Activate();
    }

    // The key under which the manager files the fixture's document.
    tolv::RuntimeId Id() const { return m_document.Get()->GetRuntimeId(); }

    FakeCatalogue m_catalogue;
    OpenDocument m_document;
};

TEST_F(ParamInfoMapManagerTest, TheCatalogueIsReadOncePerDocumentEvenWhenItGaveNothing)
{
    m_catalogue.SetParams(C::BICU_WALL, {Info(L"体积", 3)});
    Manager* pManager = Manager::Get();
    ASSERT_EQ(pManager, Manager::Get());
    const Manager::NameToParamInfoMap& first = pManager->GetNameToParamInfoMap(Id());
    EXPECT_EQ(m_catalogue.AskedDocuments().size(), 3u); // one question per category
    // Addresses are compared: both getters return the one stored map, so what is written through
    // this one is seen through the other.
    EXPECT_EQ(&pManager->GetNameToParamInfoMapFW(Id()), &first);
    EXPECT_TRUE(pManager->IsSumParam(Id(), L"体积"));
    // Still three, so the summing check answered from the stored map.
    EXPECT_EQ(m_catalogue.AskedDocuments().size(), 3u);
    EXPECT_EQ(&pManager->GetDocToParamInfosMap().at(Id()), &first);

    // A document whose first lookup found nothing keeps its empty map.
    OpenDocument other;
    {
        // Replaces the fixture's catalogue for this block only. It has no groups, so the lookup
        // asks about no category and stores an empty map.
        FakeCatalogue empty;
        EXPECT_TRUE(pManager->GetNameToParamInfoMap(other.Get()->GetRuntimeId()).empty());
    }
    // The fixture's catalogue is back and would offer 体积, but the stored empty map is returned and
    // the count of questions stays at three.
    EXPECT_TRUE(pManager->GetNameToParamInfoMap(other.Get()->GetRuntimeId()).empty());
    EXPECT_EQ(m_catalogue.AskedDocuments().size(), 3u);
}

TEST_F(ParamInfoMapManagerTest, TheFirstDescriptionOfANameInCatalogueOrderStays)
{
    const ox::OxDetailListParamInfo wallVolume(L"体积", 3, tolv::UniIdentity::InvalidUid, true, true,
                                               L"L*W*H");
    m_catalogue.SetParams(C::BICU_WALL, {wallVolume, Info(L"名称", 4), Info(L"名称", 2)});
    m_catalogue.SetParams(C::BICU_BEAM, {Info(L"体积", 4), Info(L"长度", 3)});
    m_catalogue.SetParams(C::BICU_NEW_DOOR, {Info(L"长度", 2), Info(L"樘数", 2)});
    Manager::NameToParamInfoMap& map = Manager::Get()->GetNameToParamInfoMapFW(Id());
    // Seven descriptions are read in the order wall, beam, door, and four names remain. The wall's
    // 体积 wins over the beam's, the first 名称 over the second in the same list, and the beam's 长度
    // (3) over the door's (2).
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(L"体积"), wallVolume); // every field, flags and expression included
    EXPECT_EQ(map.at(L"名称").GetCellValueType(), 4);
    EXPECT_EQ(map.at(L"长度").GetCellValueType(), 3);
    EXPECT_EQ(map.at(L"樘数").GetCellValueType(), 2);
    // Later writers add only names the map lacks.
    map.emplace(L"体积", Info(L"体积", 2));
    EXPECT_EQ(Manager::Get()->GetNameToParamInfoMap(Id()).at(L"体积"), wallVolume);
}

// The shipped catalogue lists the beams through their sub-categories only: a sub-category
// brings the parameters of its top category too.
TEST_F(ParamInfoMapManagerTest, ASubCategoryBringsTheParametersOfItsTopCategory)
{
    // Installed over the fixture's catalogue until the test ends, so the walls and doors set up
    // there play no part.
    FakeCatalogue beams;
    beams.AddGroup(L"梁", {ox::OxDetailListCategoryInfo(C::BICU_BEAM, S::BICU_LINK_BEAM)});
    beams.SetParams(C::BICU_BEAM, {Info(L"截面宽度", 3), Info(L"跨度", 2)});
    beams.SetParams(S::BICU_LINK_BEAM, {Info(L"跨度", 3)});
    OpenDocument document;
    const Manager::NameToParamInfoMap& map =
        Manager::Get()->GetNameToParamInfoMap(document.Get()->GetRuntimeId());
    // 跨度 is described by both the sub-category and its top category but counts once, which leaves
    // two names.
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.count(L"截面宽度"), 1u);
    // The sub-category's own description comes first.
    EXPECT_EQ(map.at(L"跨度").GetCellValueType(), 3);
}

TEST_F(ParamInfoMapManagerTest, WhetherAColumnMayBeSummed)
{
    // One name for each value type to be told apart. Types 2 and 3 can be summed, yet 混凝土强度等级 has
    // type 2 and is still refused, so the type alone does not decide.
    m_catalogue.SetParams(C::BICU_WALL,
                          {Info(L"数量", 2), Info(L"体积", 3), Info(L"名称", 4), Info(L"无类型", 0),
                           Info(L"是否", 1), Info(L"混凝土强度等级", 2), Info(L"未知类型", 9)});
    // Fetching the map fills it from the catalogue first; the default-made description is then
    // added by hand, as a name that is present but has nothing usable behind it.
    Manager::Get()->GetNameToParamInfoMapFW(Id()).emplace(L"空描述", ox::OxDetailListParamInfo());
    const struct
    {
        const wchar_t* name;
        bool summable;
        const wchar_t* warning; // empty: none
    } cases[] = {
        {L"数量", true, L""},
        {L"体积", true, L""},
        {L"名称", false, L""},
        {L"无类型", false, L""},
        {L"是否", false, L""},
        {L"混凝土强度等级", false, L""}, // an enumeration shown as text
        {L"未知类型", false, L""},
        {L"没有的参数", false, L"未找到对应的参数：没有的参数"},
        {L"空描述", false, L"未找到对应的参数信息：空描述"},
    };
    // Taken before the loop and compared after it: asking about 没有的参数 must not leave an entry for
    // that name behind.
    const std::size_t entries = Manager::Get()->GetNameToParamInfoMap(Id()).size();
    for (const auto& c : cases)
    {
        // The number of warnings is checked for each case, so it has to start from none.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        EXPECT_EQ(Manager::Get()->IsSumParam(Id(), c.name), c.summable) << c.name;
        const std::vector<tolv::DebugWarning> warnings = Warnings();
        if (*c.warning)
        {
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_EQ(warnings[0].message, c.warning);
            EXPECT_EQ(warnings[0].function, "ox::OxDetailListParamInfoMapManager::IsSumParam");
        }
        else
        {
            EXPECT_TRUE(warnings.empty()) << c.name;
        }
    }
    EXPECT_EQ(Manager::Get()->GetNameToParamInfoMap(Id()).size(), entries);
}

TEST_F(ParamInfoMapManagerTest, WithoutACatalogueTheDocumentKeepsAnEmptyMap)
{
    ox::IOxDetailListCategoryParamsManager* pShipped =
        ox::IOxDetailListCategoryParamsManager::Install(nullptr);
    // The lookup falls between the two Install calls, so the map is stored while there is no
    // catalogue.
    EXPECT_TRUE(Manager::Get()->GetNameToParamInfoMap(Id()).empty());
    ox::IOxDetailListCategoryParamsManager::Install(pShipped);
    // Checked before IsSumParam is called, since that raises a warning of its own for a name the
    // map lacks.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0].message, L"pCategoryParamsManager为空");
    EXPECT_EQ(Warnings()[0].function, "ox::OxDetailListParamInfoMapManager::InitNameToParamInfoMap");
    EXPECT_FALSE(Manager::Get()->IsSumParam(Id(), L"体积"));
    // The catalogue was back before the summing check, yet it was not asked: the empty map counts
    // as filled.
    EXPECT_TRUE(m_catalogue.AskedDocuments().empty());
}

TEST_F(ParamInfoMapManagerTest, EachOpenDocumentIsDescribedByItsOwnParameters)
{
    // Opened but not activated, so the fixture's document stays the current one throughout.
    OpenDocument other;
    m_catalogue.SetParamsFor(m_document.Get(), C::BICU_WALL, {Info(L"当前文档的参数", 3)});
    m_catalogue.SetParamsFor(other.Get(), C::BICU_WALL, {Info(L"另一文档的参数", 3)});

    // The other document is filled while this one is current.
    const Manager::NameToParamInfoMap& otherMap =
        Manager::Get()->GetNameToParamInfoMap(other.Get()->GetRuntimeId());
    EXPECT_EQ(otherMap.count(L"另一文档的参数"), 1u);
    EXPECT_EQ(otherMap.count(L"当前文档的参数"), 0u);
    EXPECT_EQ(Manager::Get()->GetNameToParamInfoMap(Id()).count(L"当前文档的参数"), 1u);
    // The first three questions, numbers 0 to 2, come from filling the other document's map, and
    // the next three from filling the current one's. The document asked about follows the runtime
    // id passed in.
    for (std::size_t i = 0; i < m_catalogue.AskedDocuments().size(); ++i)
        EXPECT_EQ(m_catalogue.AskedDocuments()[i], i < 3 ? other.Get() : m_document.Get());

    // A document that the document manager does not hold is asked about as the current one.
    tolv::Document unmanaged;
    EXPECT_EQ(Manager::Get()->GetNameToParamInfoMap(unmanaged.GetRuntimeId()).count(L"当前文档的参数"), 1u);
}

TEST_F(ParamInfoMapManagerTest, AClosedDocumentKeepsItsEntryAndANewDocumentGetsItsOwn)
{
    tolv::RuntimeId closedId;
    {
        OpenDocument closed;
        closedId = closed.Get()->GetRuntimeId();
        // Written by hand under the id of a document about to close; the catalogue never gives
        // this name, so finding it later can only mean the same entry.
        Manager::Get()->GetNameToParamInfoMapFW(closedId).emplace(L"只在关闭的文档",
                                                                  Info(L"只在关闭的文档", 3));
    }
    EXPECT_EQ(Manager::Get()->GetDocToParamInfosMap().at(closedId).count(L"只在关闭的文档"), 1u);
    OpenDocument reopened;
    // A runtime id used again would hand the new document the map left by the closed one.
    EXPECT_NE(reopened.Get()->GetRuntimeId(), closedId);
    EXPECT_EQ(Manager::Get()->GetNameToParamInfoMap(reopened.Get()->GetRuntimeId()).count(L"只在关闭的文档"),
              0u);
}

} // namespace
