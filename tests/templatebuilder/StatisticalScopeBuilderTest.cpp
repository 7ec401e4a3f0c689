/*
 * Tests how a scope builder takes its type and selections from a template and saves them back. The
 * fixture supplies a document with storeys and one template, and a log whose messages the tests
 * compare. A save has two halves: the caller sets the type on the template, then the builder
 * writes the data that belongs to its current type. Builders made in edit mode then read the
 * stored result, which closes the round trip.
 */
#include "IOxDetailListTemplate.h"
#include "IUserTransaction.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "ScopeTestDocument.h"
#include "WarningLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ox::OxDetailListStatisticalScopeBuilder;
using Scope = ox::OxDetailListStatisticalScopeType;
using Ids = std::vector<tolv::ElementId>;

namespace
{

constexpr int NewMode = 0;
constexpr int EditMode = 1;

class StatisticalScopeBuilderTest : public ::testing::Test
{
protected:
    // Gives each test the three storeys that the floor builder is expected to list.
    StatisticalScopeBuilderTest() { m_doc.AddThreeStoreys(); }

    ox::IOxDetailListTemplate* Template() const { return m_doc.Template(); }

    // Saves the builder's scope into the template as the template builder does, in a transaction.
    bool Save(OxDetailListStatisticalScopeBuilder& builder)
    {
        tolv::OwnerPtr<tolv::IUserTransaction> opTransaction =
            tolv::IUserTransaction::Create(m_doc.Get(), L"范围", true);
        // The caller writes the type itself, so a type that stores no setting text still reaches
        // the template.
        Template()->SetStatisticalScopeType(builder.GetStatisticalScopeType());
        // A failed save is committed as well; the result is just handed back to the test.
        const bool saved = builder.SaveStatisticalScopeSettingToTemplate(m_doc.TemplateId());
        opTransaction->Commit();
        return saved;
    }

    ScopeTestDocument m_doc;
    WarningLog m_warnings;
};

TEST_F(StatisticalScopeBuilderTest, ANewConfigurationCountsTheWholeProject)
{
    // With no template to read, the state is all defaults. The floor list still comes from the
    // document: 3 floors offered, none selected.
    OxDetailListStatisticalScopeBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    EXPECT_EQ(builder.GetStatisticalScopeType(), Scope::Project);
    EXPECT_TRUE(builder.GetSelectedElementIds().empty());
    ASSERT_NE(builder.GetFloorSettingBuilder(), nullptr);
    ASSERT_NE(builder.GetFlowSectionSettingBuilder(), nullptr);
    EXPECT_TRUE(builder.GetFloorSettingBuilder()->IsSelectionEmpty());
    EXPECT_TRUE(builder.GetFlowSectionSettingBuilder()->IsSelectionEmpty());
    EXPECT_EQ(builder.GetFloorSettingBuilder()->GetAllFloors().size(), 3u);
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(StatisticalScopeBuilderTest, PickedElementsRoundTripInPickingOrder)
{
    // 42 comes before 7, so a save or load that sorted the ids would fail the comparisons below.
    const Ids picked{tolv::ElementId(42), tolv::ElementId(7)};
    OxDetailListStatisticalScopeBuilder writer(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    writer.SetStatisticalScopeType(Scope::Selection);
    // The getter returns a modifiable reference, so assigning through it sets the selection.
    writer.GetSelectedElementIds() = picked;
    EXPECT_TRUE(Save(writer));
    EXPECT_EQ(Template()->GetSelectedElementIds(), picked);

    OxDetailListStatisticalScopeBuilder edited(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_EQ(edited.GetStatisticalScopeType(), Scope::Selection);
    EXPECT_EQ(edited.GetSelectedElementIds(), picked);

    // An empty pick warns and writes nothing: the template keeps its elements.
    edited.GetSelectedElementIds().clear();
    EXPECT_TRUE(Save(edited));
    // Exactly one message is expected, which also shows that the first save and the load gave no
    // warning.
    EXPECT_EQ(m_warnings.Messages(), std::vector<std::wstring>{L"当前选择集为空"});
    EXPECT_EQ(Template()->GetSelectedElementIds(), picked);
}

TEST_F(StatisticalScopeBuilderTest, EditingWithoutATemplateLeavesTheWholeProject)
{
    OxDetailListStatisticalScopeBuilder builder(m_doc.Get(), EditMode, tolv::ElementId::InvalidID);
    EXPECT_EQ(builder.GetStatisticalScopeType(), Scope::Project);
    EXPECT_EQ(m_warnings.Messages().back(), L"传入的模板Id无效");
}

TEST_F(StatisticalScopeBuilderTest, TheTemplateKeepsTheSettingTextOfTheLastScopeSaved)
{
    OxDetailListStatisticalScopeBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    // One builder holds both selections at once. 2F occurs in the floor choice and 1F in the
    // flow-section choice, so the storey name tells which of them a setting text came from.
    builder.GetFloorSettingBuilder()->GetSelectedFloors() = {L"2F"};
    builder.GetFlowSectionSettingBuilder()->GetSelectedFlowSections()[L"1F"] = {L"流水段2"};

    builder.SetStatisticalScopeType(Scope::Floor);
    EXPECT_TRUE(Save(builder));
    const std::wstring floorText = Template()->GetStatisticalScopeSetting();
    EXPECT_NE(floorText.find(L"2F"), std::wstring::npos);

    builder.SetStatisticalScopeType(Scope::FlowSection);
    EXPECT_TRUE(Save(builder));
    const std::wstring flowText = Template()->GetStatisticalScopeSetting();
    EXPECT_NE(flowText.find(L"1F"), std::wstring::npos);
    // The absence of 2F shows that the second save replaced the floor text instead of adding to
    // it.
    EXPECT_EQ(flowText.find(L"2F"), std::wstring::npos);

    // Scopes that store only their type leave the text alone; an unknown type is kept as given.
    for (int type : std::vector<int>{Scope::Project, Scope::Condition, 7})
    {
        builder.SetStatisticalScopeType(type);
        EXPECT_TRUE(Save(builder));
        EXPECT_EQ(Template()->GetStatisticalScopeType(), type);
        EXPECT_EQ(Template()->GetStatisticalScopeSetting(), flowText);
    }
    EXPECT_TRUE(m_warnings.Messages().empty());

    // Both selections live on, whatever the type.
    OxDetailListStatisticalScopeBuilder edited(m_doc.Get(), EditMode, m_doc.TemplateId());
    EXPECT_EQ(edited.GetStatisticalScopeType(), 7);
    // The first builder still has its floor choice after saving under FlowSection, Project,
    // Condition and 7.
    EXPECT_EQ(builder.GetFloorSettingBuilder()->GetSelectedFloors(), std::vector<std::wstring>{L"2F"});
}

TEST_F(StatisticalScopeBuilderTest, ASaveIntoATemplateThatIsGoneFails)
{
    OxDetailListStatisticalScopeBuilder builder(m_doc.Get(), NewMode, tolv::ElementId::InvalidID);
    // With an empty pick the Selection case would end in the empty-pick warning and return true.
    // One id makes the save depend on finding the template.
    builder.GetSelectedElementIds() = {tolv::ElementId(3)};
    for (int type : std::vector<int>{Scope::Floor, Scope::FlowSection, Scope::Selection})
    {
        builder.SetStatisticalScopeType(type);
        // Clearing on each pass makes every type raise its own single message.
        WarningLog::Clear();
        EXPECT_FALSE(builder.SaveStatisticalScopeSettingToTemplate(tolv::ElementId(987654))) << type;
        EXPECT_EQ(m_warnings.Messages(), std::vector<std::wstring>{L"pDetailListTemplate为空"}) << type;
    }
    EXPECT_FALSE(builder.SaveSelectedElementToTemplate(tolv::ElementId::InvalidID));
}

} // namespace
