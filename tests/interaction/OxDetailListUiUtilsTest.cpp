/*
 * Checks the helpers that decide which parameters a detail list may offer, along with the
 * name-list intersection, display-type and XML-name functions. Most cases put families, types and
 * instances into a current document, let a gatherer read them, and compare the names it returns.
 * The gatherers share two pieces of state that several cases inspect afterwards: a cache filled
 * per element and a registry of descriptions kept per document. Because a filled cache answers
 * later calls, the order of adding elements, gathering and clearing matters.
 */
#include "OxDetailListUiUtils.h"
#include "BuiltInCategoryUniIdentities.h"
#include "DebugMessageMgr.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IElementParameters.h"
#include "IParameter.h"
#include "IParameterValueStorage.h"
#include "Interaction/OxDetailListParamInfoMapManager.h"
#include "InteractionTestSupport.h"
#include "ParameterTypeIds.h"
#include "StrovinCategoryUniIdentities.h"

#include <gtest/gtest.h>

using namespace interactiontest;
namespace Utils = ox::DetailListUiUtils;

namespace
{

using C = tolv::BuiltInCategoryUniIdentities;
using S = ox::StrovinCategoryUniIdentities;
using NameList = std::vector<std::wstring>;

const int D = tolv::PST_Double;
const int T = tolv::PST_String;

NameList CachedNames(const ox::TypeParamInfoCache& cache, const tolv::ElementId& id)
{
    NameList names;
    for (const tolv::OwnerPtr<tolv::IParameter>& opParam : cache.at(id.AsInt64()))
        names.push_back(opParam->GetName());
    return names;
}

TEST(IntersectNameListsTest, KeepsTheSecondListsOrderAndRepetitions)
{
    // The result is the second list filtered by membership in the first: {B, A, B, C} against {A,
    // B} gives {B, A, B}. A repetition in the first list adds nothing, so {A, A} against {A} gives
    // a single A.
    const struct
    {
        NameList first, second, common;
    } cases[] = {
        {{L"P", L"Q"}, {L"Q", L"P", L"R"}, {L"Q", L"P"}},
        {{L"A", L"B"}, {L"B", L"A", L"B", L"C"}, {L"B", L"A", L"B"}},
        {{L"A", L"A"}, {L"A"}, {L"A"}},
        {{}, {L"A"}, {}},
        {{L"A"}, {}, {}},
        {{L"a"}, {L"A"}, {}}, // no case folding
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::IntersectNameLists(c.first, c.second), c.common);
}

// Shear walls (a sub-category of walls) with wall families; hidden names stay out.
class ParamGatherersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The message manager is shared by the whole process, so warnings left by an earlier test
        // would otherwise be counted here.
        tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
        m_catalogue.Hide(L"隐藏");
        // The gatherers take no document argument and work on the current one, so the document has
        // to be active before they are called.
        m_document.Activate();
    }

    std::vector<ox::OxDetailListParamInfo> Types(bool onlyCommon,
                                                 const tolv::UniIdentity& category = S::BICU_SHEAR_WALL)
    {
        return Utils::GetAdditionalDisplayedTypeParamInfosByCategory(m_cache, category, onlyCommon);
    }
    std::vector<ox::OxDetailListParamInfo> External(bool onlyCommon, const tolv::UniIdentity& category)
    {
        return Utils::GetExternalObjectParamInfos(m_cache, category, onlyCommon);
    }
    // The registry is one object for the process, with a separate name map for each document
    // runtime id; this picks the map of the fixture's document.
    const ox::OxDetailListParamInfoMapManager::NameToParamInfoMap& Registry()
    {
        return ox::OxDetailListParamInfoMapManager::Get()->GetNameToParamInfoMap(
            m_document.Get()->GetRuntimeId());
    }

    FakeCatalogue m_catalogue;
    OpenDocument m_document;
    ox::TypeParamInfoCache m_cache;
};

TEST_F(ParamGatherersTest, ACategoryWithoutElementsGivesNothingAndCachesNothing)
{
    // The wall family alone does not count: as long as no shear wall exists, even its displayable
    // A is not offered.
    m_document.AddFamily(C::BICU_WALL, {{{L"A", D}}});
    EXPECT_TRUE(Types(false).empty());
    EXPECT_TRUE(Types(true).empty());
    EXPECT_TRUE(External(false, S::BICU_SHEAR_WALL).empty());
    EXPECT_TRUE(m_cache.empty());
    EXPECT_TRUE(WarningTexts().empty());
}

TEST_F(ParamGatherersTest, FamilyTypesThenInstancesAllOrOnlyTheCommonNames)
{
    // Only B is in both family types, and the instance contributes B through its type, so B is the
    // one common name. The full list keeps first appearances: A and B from the first family type,
    // C from the second, and the type's B is not repeated.
    m_document.AddFamily(C::BICU_WALL, {{{L"A", D}, {L"B", T}, {L"隐藏", D}}, {{L"B", T}, {L"C", D}}});
    const tolv::ElementId type = m_document.AddType(S::BICU_SHEAR_WALL, {{L"B", T}});
    const tolv::ElementId instance = m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"隐藏", D}});

    const std::vector<ox::OxDetailListParamInfo> all = Types(false);
    EXPECT_EQ(Names(all), (NameList{L"A", L"B", L"C"}));
    EXPECT_EQ(all[0], ox::OxDetailListParamInfo(L"A", 3, DefinitionUid(L"A"), false, false, L""));
    EXPECT_EQ(all[1].GetCellValueType(), 4);
    EXPECT_EQ(Names(Types(true)), (NameList{L"B"}));
    // Every description is registered, the hidden one not; the cache holds the instance's
    // own parameters and then its type's.
    EXPECT_EQ(Registry().at(L"C"), all[2]);
    EXPECT_EQ(Registry().count(L"隐藏"), 0u);
    EXPECT_EQ(CachedNames(m_cache, instance), (NameList{L"隐藏", L"B"}));
}

// The catalogue is asked about the category itself: a name hidden for shear walls only is
// not offered for them, although walls show it.
TEST_F(ParamGatherersTest, ANameHiddenForTheCategoryAloneIsNotOffered)
{
    // 配筋 is hidden for the sub-category and 墙顶 for its parent. Both must be missing below, whether
    // they come from the family, the type or the instance, which leaves A from the family and B
    // from the instance.
    m_catalogue.HideFor(S::BICU_SHEAR_WALL, L"配筋");
    m_catalogue.HideFor(C::BICU_WALL, L"墙顶");
    m_document.AddFamily(C::BICU_WALL, {{{L"A", D}, {L"配筋", T}, {L"墙顶", D}}});
    const tolv::ElementId type = m_document.AddType(S::BICU_SHEAR_WALL, {{L"配筋", T}});
    m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"B", D}, {L"墙顶", D}});
    EXPECT_EQ(Names(Types(false)), (NameList{L"A", L"B"}));
    EXPECT_EQ(Registry().count(L"配筋"), 0u);
}

// Common names are worked out separately for the family types and for the instances with their
// types, and the two results are joined, families first. A name shared within one group is enough;
// it need not occur in the other.
TEST_F(ParamGatherersTest, ANamesakeOfTheFamiliesOrTheInstancesIsCommon)
{
    // The second family type offers nothing displayable: no family name is common.
    m_document.AddFamily(C::BICU_WALL, {{{L"A", D}}, {{L"隐藏", D}}});
    const tolv::ElementId type = m_document.AddType(S::BICU_SHEAR_WALL, {{L"Y", D}});
    m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"X", D}, {L"A", D}});
    m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"A", D}, {L"X", D}});
    // The common names of the instances come in the order of the last one.
    EXPECT_EQ(Names(Types(true)), (NameList{L"A", L"X", L"Y"}));
    // The cache holds the first two instances by now, and the new one is still read because
    // entries are kept per instance. It lacks A, so A stops being common but stays in the full
    // list.
    m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"X", D}});
    EXPECT_EQ(Names(Types(true)), (NameList{L"X", L"Y"}));
    EXPECT_EQ(Names(Types(false)), (NameList{L"A", L"X", L"Y"}));
}

// Sources with the same parameters are taken in once, yet the common names stay those that
// every source offers, in the order of the last source, even when that one repeats an earlier.
TEST_F(ParamGatherersTest, RepeatedSourcesKeepTheLastSourcesOrder)
{
    using Params = std::vector<Param>;
    const Params xa = {{L"X", D}, {L"A", D}}, axy = {{L"A", D}, {L"X", D}, {L"Y", D}};
    const Params ab = {{L"A", D}, {L"B", D}}, ba = {{L"B", D}, {L"A", D}}, a = {{L"A", D}}, b = {{L"B", D}};
    // Once the hidden name is dropped, this offers the same as a.
    const Params aHidden = {{L"A", D}, {L"隐藏", D}};
    // In the first case the common names are X, A in the order of the closing xa, while the full
    // list adds Y from the middle source. In the second, b lacks A, so only B is common although
    // the last source repeats the first. In the fourth, the closing ba turns the common names into
    // B, A, while the full list keeps A, B from the first source.
    const struct
    {
        std::vector<Params> familyTypes, instances;
        NameList common, all;
    } cases[] = {
        {{}, {xa, axy, xa}, {L"X", L"A"}, {L"X", L"A", L"Y"}},
        {{}, {ab, b, ab}, {L"B"}, {L"A", L"B"}},
        {{}, {a, aHidden, a, ba}, {L"A"}, {L"A", L"B"}},
        {{}, {ab, ba, ab, ba}, {L"B", L"A"}, {L"A", L"B"}},
        {{ab, ba, ab}, {b}, {L"A", L"B"}, {L"A", L"B"}},
    };
    for (const auto& c : cases)
    {
        OpenDocument document;
        document.Activate();
        ox::TypeParamInfoCache cache;
        if (!c.familyTypes.empty())
            document.AddFamily(C::BICU_WALL, c.familyTypes);
        const tolv::ElementId type = document.AddType(S::BICU_SHEAR_WALL, {});
        for (const Params& instance : c.instances)
            document.AddInstance(S::BICU_SHEAR_WALL, type, instance);
        const auto gather = [&](bool onlyCommon)
        {
            return Names(
                Utils::GetAdditionalDisplayedTypeParamInfosByCategory(cache, S::BICU_SHEAR_WALL, onlyCommon));
        };
        // The first gathering reads the elements, every later one is served from the cache.
        for (const char* gathering : {"first", "second"})
        {
            EXPECT_EQ(gather(true), c.common) << gathering;
            EXPECT_EQ(gather(false), c.all) << gathering;
        }
    }
    EXPECT_TRUE(WarningTexts().empty());
}

TEST_F(ParamGatherersTest, ALinkProxyStandsForItsFamily)
{
    // The family itself is a door family; only the proxy belongs to walls. Its parameter still
    // takes the families' place, ahead of the instance's A.
    const tolv::ElementId family = m_document.AddFamily(C::BICU_NEW_DOOR, {{{L"洞口宽度", D}}});
    m_document.Get()->CreateLinkElementProxy(C::BICU_WALL, L"链接", family);
    m_document.AddInstance(S::BICU_SHEAR_WALL, m_document.AddType(S::BICU_SHEAR_WALL, {}), {{L"A", D}});
    EXPECT_EQ(Names(Types(false)), (NameList{L"洞口宽度", L"A"}));
}

TEST_F(ParamGatherersTest, TheSecondGatheringIsServedFromTheCache)
{
    const tolv::ElementId type = m_document.AddType(S::BICU_SHEAR_WALL, {{L"B", T}});
    const tolv::ElementId instance = m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"A", D}});
    const std::vector<ox::OxDetailListParamInfo> first = Types(false);
    // Parameters that arrive later are not asked for again while the cache lives.
    AddParams(m_document.Get()->GetElement(instance), {{L"后加", D}});
    AddParams(m_document.Get()->GetElement(type), {{L"后加的类型参数", D}});
    EXPECT_EQ(Types(false), first);
    EXPECT_EQ(Names(first), (NameList{L"A", L"B"}));
    // One instance gives one entry: the type's parameters are stored under the instance, not under
    // an id of their own.
    EXPECT_EQ(m_cache.size(), 1u);
    m_cache.clear();
    EXPECT_EQ(Names(Types(false)), (NameList{L"A", L"后加", L"B", L"后加的类型参数"}));
}

TEST_F(ParamGatherersTest, OnlyCommonAnswersWithTheRegistrysDescription)
{
    m_catalogue.AddGroup(L"结构", {ox::OxDetailListCategoryInfo(C::BICU_WALL, S::BICU_SHEAR_WALL)});
    m_catalogue.SetParams(S::BICU_SHEAR_WALL, {Info(L"体积", 4)});
    const tolv::ElementId type = m_document.AddType(S::BICU_SHEAR_WALL, {});
    m_document.AddInstance(S::BICU_SHEAR_WALL, type, {{L"体积", D}});
    // Gathering all names describes the parameter from the element, whose double gives 3, while
    // gathering the common ones looks it up in the registry, which has the catalogue's 4. The
    // first call must not replace the registered description.
    EXPECT_EQ(Types(false)[0].GetCellValueType(), 3);
    EXPECT_EQ(Types(true)[0].GetCellValueType(), 4);
}

TEST_F(ParamGatherersTest, AnInstanceWithoutTypeIsSkippedWithAWarning)
{
    const tolv::ElementId typeless =
        m_document.AddInstance(S::BICU_SHEAR_WALL, tolv::ElementId::InvalidID, {{L"A", D}});
    const tolv::ElementId typed =
        m_document.AddInstance(S::BICU_SHEAR_WALL, m_document.AddType(S::BICU_SHEAR_WALL, {}), {{L"B", D}});
    // Had the typeless instance been taken in, A and B would share nothing and the result would be
    // empty.
    EXPECT_EQ(Names(Types(true)), (NameList{L"B"}));
    EXPECT_EQ(m_cache.count(typeless.AsInt64()), 0u);
    EXPECT_EQ(m_cache.count(typed.AsInt64()), 1u);
    const auto& warnings = tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].function, "ox::DetailListUiUtils::GetAdditionalDisplayedTypeParamInfosByCategory");
}

TEST_F(ParamGatherersTest, GenericElementsAreServedByTheExternalObjectGatherer)
{
    const tolv::ElementId first =
        m_document.AddGenericElement(S::OX_TOWER_CRANE, {{L"名称", T}, {L"臂长", D}});
    m_document.AddGenericElement(S::OX_TOWER_CRANE, {{L"臂长", D}, {L"隐藏", D}, {L"名称", T}, {L"型号", T}});
    // A plain instance after the first element is no source of the external objects.
    m_document.AddInstance(S::OX_TOWER_CRANE, m_document.AddType(S::OX_TOWER_CRANE, {}), {{L"实例参数", D}});
    // Nothing comes back here although the category also holds a plain instance with a parameter
    // that is not hidden.
    EXPECT_TRUE(Types(false, S::OX_TOWER_CRANE).empty());
    EXPECT_EQ(Names(External(false, S::OX_TOWER_CRANE)), (NameList{L"名称", L"臂长", L"型号"}));
    // The second element sets the order, 臂长 before 名称; 型号 is missing from the first element and 隐藏
    // is not displayable.
    EXPECT_EQ(Names(External(true, S::OX_TOWER_CRANE)), (NameList{L"臂长", L"名称"}));
    EXPECT_EQ(CachedNames(m_cache, first), (NameList{L"名称", L"臂长"}));
    EXPECT_EQ(m_cache.size(), 2u);
}

TEST_F(ParamGatherersTest, WithoutACurrentDocumentBothGatherersWarnAndGiveNothing)
{
    // Closing the document just activated leaves no current one; the fixture's own document does
    // not step in.
    tolv::IDocument* pClosed = tolv::IDocumentManager::Get()->CreateDocument();
    tolv::IDocumentManager::Get()->ActivateDocument(pClosed);
    tolv::IDocumentManager::Get()->CloseDocument(pClosed);
    EXPECT_TRUE(Types(false).empty());
    EXPECT_TRUE(External(false, S::BICU_SHEAR_WALL).empty());
    EXPECT_EQ(WarningTexts(), (NameList{L"pDoc为空", L"pDoc为空"}));
}

TEST(ParameterDisplayTypeTest, TheDefinitionsParameterTypeOrTheInvalidOne)
{
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    const tolv::UniIdentity lengthType = DefinitionUid(L"长度类型");
    const tolv::OwnerPtr<tolv::IParameter> opLength =
        tolv::IParameter::Create(DefinitionUid(L"长度"), L"长度", tolv::PST_Double, lengthType);
    EXPECT_EQ(Utils::GetParameterDisplayType(opLength), lengthType);
    EXPECT_TRUE(tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().empty());
    const tolv::OwnerPtr<tolv::IParameter> opNull;
    EXPECT_EQ(Utils::GetParameterDisplayType(opNull), tolv::GetParameterTypeId_Invalid());
    const tolv::OwnerPtr<tolv::IParameter> opInvalid =
        tolv::IParameter::Create(tolv::UniIdentity::InvalidUid, L"无", 0);
    // Cleared again so that the count covers only the call below, not the null case or the
    // creation of the parameter.
    tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    EXPECT_EQ(Utils::GetParameterDisplayType(opInvalid), tolv::GetParameterTypeId_Invalid());
    EXPECT_EQ(WarningTexts().size(), 1u);
}

// The configuration file takes group names with a colon, the parameter catalogue does not.
TEST(XmlNameTest, WhatMayNameAnElementWithAndWithoutAColon)
{
    // XML lets a digit follow the first character but not open a name, so _墙-1.2 passes and 1号楼
    // fails; the middle dot of ·门窗 is refused for the same reason. With the flag set, a colon is
    // accepted even in first place.
    const struct
    {
        const wchar_t* name;
        bool withColon;
        bool withoutColon;
    } cases[] = {
        {L"主体结构", true, true}, {L"_墙-1.2", true, true},  {L"主体:结构", true, false},
        {L":墙", true, false},     {L"1号楼", false, false},  {L"主体 结构", false, false},
        {L"·门窗", false, false},  {L"<基础>", false, false}, {L"", false, false},
    };
    for (const auto& c : cases)
    {
        // c refers into the array, so the pointer difference is the index of the failing case.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        EXPECT_EQ(Utils::IsXmlName(c.name, true), c.withColon);
        EXPECT_EQ(Utils::IsXmlName(c.name, false), c.withoutColon);
    }
}

} // namespace
