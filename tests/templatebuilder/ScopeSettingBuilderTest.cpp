/*
 * Drives the storey and flow-section setting builders against a document with three storeys and
 * one template. A test fills a builder's selection through the reference its getter returns, saves
 * it, and checks the JSON text the template then holds. StoreScope() puts a text into the template
 * together with its scope type, so that a second builder can read it back. Builders made in edit
 * mode load that selection at construction, those made in new mode start empty. A parameterized
 * suite sends malformed texts down the same reading path and expects one warning and an unchanged
 * selection.
 */
#include "BuiltInCategoryUniIdentities.h"
#include "IDocument.h"
#include "IElement.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "ScopeTestDocument.h"
#include "StringUtil.h"
#include "WarningLog.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <string>
#include <vector>

using ox::OxDetailListFloorSettingBuilder;
using ox::OxDetailListFlowSectionSettingBuilder;
using Scope = ox::OxDetailListStatisticalScopeType;
using Names = std::vector<std::wstring>;
using FlowSections = OxDetailListFlowSectionSettingBuilder::FlowSectionMap;

namespace
{

// Passed as the builders' second argument. With EditMode the constructor reads the template named
// by the third argument; with NewMode it leaves the selection empty even if that template holds
// one.
constexpr int NewMode = 0;
constexpr int EditMode = 1;

Json::Value ParseJson(const std::wstring& text)
{
    // Starts as JSON null, which is also what the text "null" parses to, so only the check on
    // parse() tells a failed parse from a stored null.
    Json::Value value;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_TRUE(Json::Reader().parse(tolv::StringUtil::ToString(text), value)) << text.size();
#pragma GCC diagnostic pop
    return value;
}

Json::Value Array(const std::vector<const char*>& names)
{
    // Typed as an array from the start, so an empty list of names gives [] and not null.
    Json::Value array(Json::arrayValue);
    for (const char* name : names)
        array.append(name);
    return array;
}

class ScopeSettingBuilderTest : public ::testing::Test
{
protected:
    // gtest makes a new fixture object for each test, so every test body starts with these storeys
    // and its own template.
    ScopeSettingBuilderTest() { m_doc.AddThreeStoreys(); }

    std::wstring StoredText() const { return m_doc.Template()->GetStatisticalScopeSetting(); }

    ScopeTestDocument m_doc;
    // Members are built before the constructor body runs, so the log already exists when the
    // storeys are added.
    WarningLog m_warnings;
};

TEST_F(ScopeSettingBuilderTest, StoreysAreListedInDocumentOrderAndSavedAsOneLineInSelectionOrder)
{
    OxDetailListFloorSettingBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    EXPECT_EQ(builder.GetAllFloors(), (Names{L"1F", L"2F", L"3F"}));
    EXPECT_TRUE(builder.IsSelectionEmpty());

    // The getter returns a reference to the builder's own list, so this assignment changes what
    // Save() writes. 3F before 1F differs from the document order, which lets the check below tell
    // the two orders apart.
    builder.GetSelectedFloors() = {L"3F", L"1F"};
    ASSERT_TRUE(builder.Save(m_doc.TemplateId()));
    const std::wstring text = StoredText();
    // find() gives the first line feed; if that is the last character, there is no other.
    EXPECT_EQ(text.find(L'\n'), text.size() - 1) << "one line, ended by a line feed";
    Json::Value expected;
    expected["统计楼层"] = Array({"3F", "1F"});
    // JSON arrays compare element by element, so this also pins the order 3F, 1F.
    EXPECT_EQ(ParseJson(text), expected);
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(ScopeSettingBuilderTest, StoredStoreysComeBackInEditModeOnly)
{
    {
        // The writer is gone before the reading builders are made, so the storeys can reach them
        // only through the template.
        OxDetailListFloorSettingBuilder writer(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
        writer.GetSelectedFloors() = {L"3F", L"1F"};
        writer.Save(m_doc.TemplateId());
    }
    // The floor builder takes the text only while the template's scope type is Floor, so type and
    // text are stored together.
    m_doc.StoreScope(Scope::Floor, StoredText());

    OxDetailListFloorSettingBuilder edited(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_EQ(edited.GetSelectedFloors(), (Names{L"3F", L"1F"}));
    OxDetailListFloorSettingBuilder fresh(m_doc.Get(), NewMode, m_doc.TemplateId());
    EXPECT_TRUE(fresh.GetSelectedFloors().empty());

    // A selection held already wins over the template's; an empty one takes it.
    edited.GetSelectedFloors() = {L"2F"};
    // True although the selection is kept: the result does not say that the selection was
    // replaced.
    EXPECT_TRUE(edited.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    EXPECT_EQ(edited.GetSelectedFloors(), (Names{L"2F"}));
    edited.GetSelectedFloors().clear();
    EXPECT_TRUE(edited.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    EXPECT_EQ(edited.GetSelectedFloors(), (Names{L"3F", L"1F"}));

    // The copy taken at the reload is what Cancel brings back.
    edited.GetSelectedFloors() = {L"1F"};
    edited.RestoreSelection();
    EXPECT_EQ(edited.GetSelectedFloors(), (Names{L"3F", L"1F"}));
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(ScopeSettingBuilderTest, AnEmptyStoreySelectionIsStoredAsNullAndReadsAsNothing)
{
    OxDetailListFloorSettingBuilder builder(m_doc.Get(), EditMode, m_doc.TemplateId());
    ASSERT_TRUE(builder.Save(m_doc.TemplateId()));
    // Json::Value() is null, so an empty selection is written as null and not as an object with an
    // empty array.
    EXPECT_EQ(ParseJson(StoredText()), Json::Value());
    m_doc.StoreScope(Scope::Floor, StoredText());

    builder.GetSelectedFloors() = {L"2F"};
    // The copy held at this point is empty, so restoring drops the 2F set just before.
    builder.RestoreSelection();
    EXPECT_TRUE(builder.IsSelectionEmpty());
    builder.GetSelectedFloors() = {L"2F"};
    // Reading a stored null returns false and leaves the current selection alone instead of
    // clearing it.
    EXPECT_FALSE(builder.GetSelectedFloorFromTemplate(m_doc.TemplateId()));
    EXPECT_EQ(builder.GetSelectedFloors(), (Names{L"2F"}));
    // A failed read still refreshes the copy that Cancel restores.
    EXPECT_FALSE(builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    builder.GetSelectedFloors().clear();
    builder.RestoreSelection();
    EXPECT_EQ(builder.GetSelectedFloors(), (Names{L"2F"}));
}

TEST_F(ScopeSettingBuilderTest, EachBuilderReadsOnlyItsOwnScopeType)
{
    // A flow-section text maps each storey name to an array of section names, where a floor text
    // has one plain array under its key.
    m_doc.StoreScope(Scope::FlowSection, L"{\"流水段\":{\"1F\":[\"流水段1\"]}}");
    OxDetailListFloorSettingBuilder floors(m_doc.Get(), EditMode, m_doc.TemplateId());
    floors.GetSelectedFloors() = {L"1F"};
    // A foreign scope type counts as nothing to read, not as a failure: the result is true, the
    // selection stays and no warning is logged.
    EXPECT_TRUE(floors.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    EXPECT_EQ(floors.GetSelectedFloors(), (Names{L"1F"}));

    m_doc.StoreScope(Scope::Floor, L"{\"统计楼层\":[\"1F\"]}");
    OxDetailListFlowSectionSettingBuilder flows(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_TRUE(flows.IsSelectionEmpty());
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(ScopeSettingBuilderTest, FlowSectionsOfStoreysThatHaveThemAreSavedPerStoreyInSelectionOrder)
{
    OxDetailListFlowSectionSettingBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    // 3F has no flow sections, so it gets no entry at all rather than an empty one.
    EXPECT_EQ(builder.GetAllFlowSections(),
              (FlowSections{{L"1F", {L"流水段1", L"流水段2"}}, {L"2F", {L"一段", L"二段"}}}));

    // operator[] creates the entry for 2F. Its sections are set in the reverse of the listed
    // order, which the saved array must keep.
    builder.GetSelectedFlowSections()[L"2F"] = {L"二段", L"一段"};
    EXPECT_FALSE(builder.IsSelectionEmpty());
    ASSERT_TRUE(builder.Save(m_doc.TemplateId()));
    // Indented over lines, as other readers of stored models expect the text (jsoncpp writes
    // every character beyond ASCII as an escape).
    EXPECT_EQ(StoredText(), L"{\n   \"\\u6d41\\u6c34\\u6bb5\" : {\n      \"2F\" : [ \"\\u4e8c\\u6bb5\", "
                            L"\"\\u4e00\\u6bb5\" ]\n   }\n}\n");
    m_doc.StoreScope(Scope::FlowSection, StoredText());

    OxDetailListFlowSectionSettingBuilder edited(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_EQ(edited.GetSelectedFlowSections(), (FlowSections{{L"2F", {L"二段", L"一段"}}}));
    OxDetailListFlowSectionSettingBuilder fresh(m_doc.Get(), NewMode, m_doc.TemplateId());
    EXPECT_TRUE(fresh.IsSelectionEmpty());

    edited.GetSelectedFlowSections() = {{L"1F", {L"流水段2"}}};
    EXPECT_TRUE(edited.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    EXPECT_EQ(edited.GetSelectedFlowSections(), (FlowSections{{L"1F", {L"流水段2"}}}));
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(ScopeSettingBuilderTest, AFlowSectionSelectionSurvivesATemplateThatHoldsNone)
{
    // The scope type matches here, so the null is really read and the calls below return false,
    // unlike with a foreign scope type.
    m_doc.StoreScope(Scope::FlowSection, L"null\n");
    OxDetailListFlowSectionSettingBuilder builder(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_TRUE(builder.IsSelectionEmpty());
    EXPECT_FALSE(builder.GetSelectedFlowSectionsFromTemplate(m_doc.TemplateId()));

    builder.GetSelectedFlowSections() = {{L"1F", {L"流水段1"}}};
    EXPECT_FALSE(builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
    EXPECT_EQ(builder.GetSelectedFlowSections(), (FlowSections{{L"1F", {L"流水段1"}}}));
    // The failed update copied the selection held then, so restoring brings 流水段1 back after this
    // clear.
    builder.GetSelectedFlowSections().clear();
    builder.RestoreSelection();
    EXPECT_EQ(builder.GetSelectedFlowSections(), (FlowSections{{L"1F", {L"流水段1"}}}));
}

TEST_F(ScopeSettingBuilderTest, RemovingTheLastFlowSectionOfAStoreyEmptiesTheSelection)
{
    OxDetailListFlowSectionSettingBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    builder.GetSelectedFlowSections() = {{L"1F", {L"流水段1", L"流水段2"}}};
    // An unknown section and an unknown storey are both ignored: neither call removes anything or
    // adds an entry for 9F.
    builder.RemoveSelectedFlowSection(L"1F", L"流水段9");
    builder.RemoveSelectedFlowSection(L"9F", L"流水段1");
    builder.RemoveSelectedFlowSection(L"1F", L"流水段1");
    EXPECT_EQ(builder.GetSelectedFlowSections(), (FlowSections{{L"1F", {L"流水段2"}}}));
    // Once the only storey has lost its last section, no leftover of 1F may make the selection
    // count as non-empty.
    builder.RemoveSelectedFlowSection(L"1F", L"流水段2");
    EXPECT_TRUE(builder.IsSelectionEmpty());

    OxDetailListFloorSettingBuilder floors(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    EXPECT_FALSE(floors.RemoveSelectedFloor(L"1F"));
    floors.GetSelectedFloors() = {L"1F", L"2F", L"1F"};
    // Only the first of two equal names goes: {1F, 2F, 1F} becomes {2F, 1F}. The result tells
    // whether the name was found.
    EXPECT_TRUE(floors.RemoveSelectedFloor(L"1F"));
    EXPECT_FALSE(floors.RemoveSelectedFloor(L"3F"));
    EXPECT_EQ(floors.GetSelectedFloors(), (Names{L"2F", L"1F"}));
}

TEST_F(ScopeSettingBuilderTest, WithoutADocumentNothingIsListedAndEveryCallWarns)
{
    OxDetailListFloorSettingBuilder floors(nullptr, EditMode, m_doc.TemplateId());
    OxDetailListFlowSectionSettingBuilder flows(nullptr, EditMode, m_doc.TemplateId());
    // One message from each constructor, which in edit mode tries to read the template at once.
    EXPECT_EQ(m_warnings.Messages(), (Names{L"pDoc为空", L"pDoc为空"}));
    EXPECT_FALSE(floors.Save(m_doc.TemplateId()));
    EXPECT_FALSE(flows.Save(m_doc.TemplateId()));
    EXPECT_TRUE(floors.GetAllFloors().empty());
    EXPECT_TRUE(flows.GetAllFlowSections().empty());

    // A stale template id: the element is gone.
    OxDetailListFlowSectionSettingBuilder stale(m_doc.Get(), EditMode, tolv::ElementId(987654));
    // Only the newest message is compared, since the calls on the builders without a document may
    // have added their own.
    EXPECT_EQ(m_warnings.Messages().back(), L"pDetailListTemplate为空");
    // The document itself is valid, so the sections are still listed; only the stored selection
    // could not be read.
    EXPECT_FALSE(stale.GetAllFlowSections().empty());
}

TEST_F(ScopeSettingBuilderTest, TheListOfFlowSectionsIsRefilledNotAddedTo)
{
    OxDetailListFlowSectionSettingBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    // Index 0 is the storey added first, 1F, as the expected list below shows.
    m_doc.Get()->DeleteElement(
        m_doc.Get()
            ->GetElementsByCategory(tolv::BuiltInCategoryUniIdentities::BICU_NEW_ELEVATION)[0]
            ->GetElementId(),
        0);
    // Collects the sections from the document again. If it did not empty the map first, the 1F
    // entry filled at construction would remain.
    EXPECT_TRUE(builder.GetTotalFlowSections());
    EXPECT_EQ(builder.GetAllFlowSections(), (FlowSections{{L"2F", {L"一段", L"二段"}}}));
}

// Stored texts come from files: whatever they hold, a builder warns, reads nothing and keeps the
// selection it had.
struct MalformedText
{
    // Chooses both the type stored in the template and the builder that reads it, so a text is
    // never passed over as belonging to a foreign scope type.
    int scopeType;
    std::wstring text;
};

class MalformedScopeTextTest : public ScopeSettingBuilderTest,
                               public ::testing::WithParamInterface<MalformedText>
{
};

TEST_P(MalformedScopeTextTest, WarnsAndKeepsTheSelection)
{
    m_doc.StoreScope(GetParam().scopeType, GetParam().text);
    if (GetParam().scopeType == Scope::Floor)
    {
        OxDetailListFloorSettingBuilder builder(m_doc.Get(), EditMode, m_doc.TemplateId());
        EXPECT_TRUE(builder.IsSelectionEmpty());
        builder.GetSelectedFloors() = {L"2F"};
        // The constructor has read the template too, so its messages are dropped here and the
        // count at the end covers the update alone.
        WarningLog::Clear();
        EXPECT_FALSE(builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
        EXPECT_EQ(builder.GetSelectedFloors(), (Names{L"2F"}));
    }
    else
    {
        OxDetailListFlowSectionSettingBuilder builder(m_doc.Get(), EditMode, m_doc.TemplateId());
        // A text is taken whole or not at all: with {"1F":["一段"],"2F":[true]} the well-formed
        // storey 1F is not kept either.
        EXPECT_TRUE(builder.IsSelectionEmpty());
        builder.GetSelectedFlowSections() = {{L"2F", {L"一段"}}};
        WarningLog::Clear();
        EXPECT_FALSE(builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
        EXPECT_EQ(builder.GetSelectedFlowSections(), (FlowSections{{L"2F", {L"一段"}}}));
    }
    EXPECT_EQ(m_warnings.Messages().size(), 1u);
}

// The texts go wrong at successive depths: no valid JSON, a root that is no object, a missing key,
// a value of the wrong type, a wrong element inside it. The long runs of '[' are deeply nested
// input, which must end in the same single warning and not in an exception or an exhausted stack.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, MalformedScopeTextTest,
    ::testing::Values(MalformedText{Scope::Floor, L""}, MalformedText{Scope::Floor, L"{\"统计楼层\":[\"1F\""},
                      MalformedText{Scope::Floor, L"[\"1F\"]"}, MalformedText{Scope::Floor, L"\"1F\""},
                      MalformedText{Scope::Floor, L"17"}, MalformedText{Scope::Floor, L"{}"},
                      MalformedText{Scope::Floor, L"{\"统计楼\":[\"1F\"]}"},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":\"1F\"}"},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":{\"1F\":1}}"},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":[\"1F\",2]}"},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":[[\"1F\"]]}"},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":[null]}"},
                      MalformedText{Scope::Floor, std::wstring(5000, L'[')},
                      MalformedText{Scope::Floor, L"{\"统计楼层\":" + std::wstring(3000, L'[')},
                      MalformedText{Scope::FlowSection, L"not json"},
                      MalformedText{Scope::FlowSection, L"{\"统计楼层\":[\"1F\"]}"},
                      MalformedText{Scope::FlowSection, L"{\"流水段\":[\"1F\"]}"},
                      MalformedText{Scope::FlowSection, L"{\"流水段\":\"1F\"}"},
                      MalformedText{Scope::FlowSection, L"{\"流水段\":{\"1F\":\"一段\"}}"},
                      MalformedText{Scope::FlowSection, L"{\"流水段\":{\"1F\":[\"一段\"],\"2F\":[true]}}"},
                      MalformedText{Scope::FlowSection, L"{\"流水段\":{\"1F\":{\"一段\":[]}}}"},
                      MalformedText{Scope::FlowSection, std::wstring(5000, L'{')},
                      // A storey name with a NUL could not be written back whole.
                      MalformedText{Scope::FlowSection, L"{\"流水段\":{\"2\\u0000F\":[\"一段\"]}}"}));

} // namespace
