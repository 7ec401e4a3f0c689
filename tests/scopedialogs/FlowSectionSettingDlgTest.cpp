/*
 * Checks the dialog that picks flow sections storey by storey in a two-level tree, comparing the
 * tree's marks with the builder's map from storey names to section names. The fixture fills that
 * map, refreshes the builder from the template and builds the dialog on it; the tests then click
 * in the tree or on buttons and read the map back. A storey's mark follows from those of its
 * sections, and a storey left without a ticked section drops out of the map. One test carries the
 * choice on into the template and reads it with a second builder.
 */
#include "DialogTestSupport.h"
#include "IOxDetailListTemplate.h"
#include "Interaction/OxDetailListFlowSectionSettingBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "ScopeDialogTestDocument.h"
#include "TranslatorManager.h"
#include "UI/Dlg/OxDetailListFlowSectionSettingDlg.h"
#include "WarningLog.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

using ox::OxDetailListFlowSectionSettingBuilder;
using ox::OxDetailListFlowSectionSettingDlg;
using scopetest::U;
using FlowSections = OxDetailListFlowSectionSettingBuilder::FlowSectionMap;

namespace
{

// The storeys' order in the tree is the builder's: 一层 (U+4E00) before 二层 (U+4E8C); 三层 has no
// flow sections and no item.
class FlowSectionSettingDlgTest : public ::testing::Test
{
protected:
    FlowSectionSettingDlgTest() : m_builder(m_doc.Get(), 0, m_doc.TemplateId()) {}
    // Clearing here rather than at the end of a test also covers a test that a failed ASSERT ends
    // early; the translator outlives the fixture.
    ~FlowSectionSettingDlgTest() override { tolv::TranslatorManager::Get()->Clear(); }

    void Open(const FlowSections& selection)
    {
        // Replaces the whole map, so a test may open the dialog several times without clearing in
        // between. It has to happen before the dialog is built, which takes its marks from the
        // map.
        m_builder.GetSelectedFlowSections() = selection;
        ASSERT_TRUE(m_builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
        m_opDialog = std::make_unique<OxDetailListFlowSectionSettingDlg>(&m_builder, nullptr);
        m_opDialog->show();
        m_pTree = m_opDialog->findChild<QTreeWidget*>("m_pTreeWidget");
        ASSERT_NE(m_pTree, nullptr);
    }

    // Storeys and their sections in tree order as "text:mark" (0 unchecked, 1 partial, 2 checked),
    // sections indented by two spaces.
    QStringList Marks() const
    {
        QStringList marks;
        for (int row = 0; row < m_pTree->topLevelItemCount(); ++row)
        {
            const QTreeWidgetItem* storey = m_pTree->topLevelItem(row);
            marks << QString("%1:%2").arg(storey->text(0)).arg(storey->checkState(0));
            for (int index = 0; index < storey->childCount(); ++index)
                marks << QString("  %1:%2")
                             .arg(storey->child(index)->text(0))
                             .arg(storey->child(index)->checkState(0));
        }
        return marks;
    }

    // Gives the storey's own index without sectionRow and a child's index with it: Index(0) is 一层,
    // Index(0, 1) its 二段. The index belongs to the current tree and must be fetched anew after
    // Open.
    QModelIndex Index(int storeyRow, int sectionRow = -1) const
    {
        const QModelIndex storey = m_pTree->model()->index(storeyRow, 0);
        return sectionRow < 0 ? storey : m_pTree->model()->index(sectionRow, 0, storey);
    }

    void Click(const char* button) { m_opDialog->findChild<QPushButton*>(button)->click(); }

    // The builder is constructed from the document and the dialog points to the builder, so this
    // order also makes the dialog the first of the three to be destroyed.
    ScopeDialogTestDocument m_doc;
    OxDetailListFlowSectionSettingBuilder m_builder;
    std::unique_ptr<OxDetailListFlowSectionSettingDlg> m_opDialog;
    QTreeWidget* m_pTree = nullptr;
    WarningLog m_warnings;
};

} // namespace

TEST_F(FlowSectionSettingDlgTest, OpensWithStoreysMarkedFromTheirSelectedSections)
{
    // One of the two sections of 一层 is selected, which makes the storey partial (1); 二层 has none
    // selected and stays at 0.
    Open({{L"一层", {L"一段"}}});
    EXPECT_EQ(Marks(), (QStringList{U("一层:1"), U("  一段:2"), U("  二段:0"), U("二层:0"), U("  一段:0")}));
    for (int row = 0; row < m_pTree->topLevelItemCount(); ++row)
        EXPECT_TRUE(m_pTree->topLevelItem(row)->isExpanded()) << row;
    EXPECT_TRUE(m_opDialog->findChild<QPushButton*>("m_pOkButton")->isEnabled());
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(FlowSectionSettingDlgTest, ShowsTranslatedNamesButWritesTheRawOnes)
{
    // The translations are added before Open so that the items receive their texts with them in
    // force. 一段 gets none and is shown as it is.
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"一层", L"Floor 1");
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"二段", L"Section 2");
    Open({{L"一层", {L"一段"}}});
    EXPECT_EQ(Marks(),
              (QStringList{"Floor 1:1", U("  一段:2"), "  Section 2:0", U("二层:0"), U("  一段:0")}));

    // A click on the storey's box ticks all of its sections.
    scopetest::ClickCheckBox(m_pTree, Index(0));
    // A click on a partial storey completes it instead of emptying it: 1 becomes 2, and 二段 joins
    // 一段.
    EXPECT_EQ(Marks(),
              (QStringList{"Floor 1:2", U("  一段:2"), "  Section 2:2", U("二层:0"), U("  一段:0")}));
    // The map keeps the document's names although the tree shows "Floor 1" and "Section 2". With
    // translated names in it, the selection would no longer match the storeys and sections of the
    // document.
    EXPECT_EQ(m_builder.GetSelectedFlowSections(), (FlowSections{{L"一层", {L"一段", L"二段"}}}));
}

TEST_F(FlowSectionSettingDlgTest, UntickingTheLastSectionOfAStoreyDropsTheStorey)
{
    // 二层 has a single section, so that one tick makes the storey fully checked (2), while 一层 is
    // partial.
    Open({{L"一层", {L"一段"}}, {L"二层", {L"一段"}}});
    scopetest::ClickCheckBox(m_pTree, Index(0, 0));
    EXPECT_EQ(Marks(), (QStringList{U("一层:0"), U("  一段:0"), U("  二段:0"), U("二层:2"), U("  一段:2")}));
    // The key 一层 itself must be gone; an entry with an empty section list would make this
    // comparison fail.
    EXPECT_EQ(m_builder.GetSelectedFlowSections(), (FlowSections{{L"二层", {L"一段"}}}));
    scopetest::ClickCheckBox(m_pTree, Index(1, 0));
    EXPECT_TRUE(m_builder.GetSelectedFlowSections().empty());
    EXPECT_FALSE(m_opDialog->findChild<QPushButton*>("m_pOkButton")->isEnabled());
}

TEST_F(FlowSectionSettingDlgTest, OkDropsSectionsThatAreGone)
{
    // Two kinds of stale names: 旧段 is missing from a storey that exists, and 四层 is a missing
    // storey whose section name 一段 does occur elsewhere. A section therefore has to be matched
    // together with its storey.
    Open({{L"一层", {L"旧段", L"一段"}}, {L"四层", {L"一段"}}});
    EXPECT_EQ(Marks(), (QStringList{U("一层:1"), U("  一段:2"), U("  二段:0"), U("二层:0"), U("  一段:0")}));
    Click("m_pOkButton");
    EXPECT_EQ(m_opDialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_builder.GetSelectedFlowSections(), (FlowSections{{L"一层", {L"一段"}}}));
}

namespace
{

// What one button must produce when 一段 of 一层 is the only ticked section. The unnamed namespace
// keeps this type apart from the one of the same name in the storey tests.
struct SelectionButtonCase
{
    const char* button;
    QStringList marks;
    FlowSections selection;
};

} // namespace

TEST_F(FlowSectionSettingDlgTest, SelectionButtonsSetEveryMarkAndTheBuilder)
{
    const SelectionButtonCase cases[] = {
        {"m_pPushButtonSelAll",
         {U("一层:2"), U("  一段:2"), U("  二段:2"), U("二层:2"), U("  一段:2")},
         {{L"一层", {L"一段", L"二段"}}, {L"二层", {L"一段"}}}},
        {"m_pPushButtonUnSelAll",
         {U("一层:0"), U("  一段:0"), U("  二段:0"), U("二层:0"), U("  一段:0")},
         {}},
        // A partial storey stays partial.
        {"m_pPushButtonInvertSel",
         {U("一层:1"), U("  一段:0"), U("  二段:2"), U("二层:2"), U("  一段:2")},
         {{L"一层", {L"二段"}}, {L"二层", {L"一段"}}}},
    };
    for (const SelectionButtonCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        // Resets map and dialog, so each button meets the same marks. Inverting works on the
        // sections: in 一层 the pair 2, 0 becomes 0, 2, and 二层 goes from 0 to 2.
        Open({{L"一层", {L"一段"}}});
        Click(c.button);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(m_builder.GetSelectedFlowSections(), c.selection);
        EXPECT_EQ(m_opDialog->findChild<QPushButton*>("m_pOkButton")->isEnabled(), !c.selection.empty());
    }
}

TEST_F(FlowSectionSettingDlgTest, TheChoiceReachesTheTemplateAndComesBack)
{
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"二段", L"Section 2");
    Open({});
    scopetest::ClickCheckBox(m_pTree, Index(0, 1));
    Click("m_pOkButton");
    m_doc.StoreScope(ox::OxDetailListStatisticalScopeType::FlowSection, L"");
    // The choice travels in steps: the click and OK leave it in the builder, Save writes it to the
    // template, and a second builder reads it from there.
    ASSERT_TRUE(m_builder.Save(m_doc.TemplateId()));

    // A fresh builder has nothing but the template to draw on, so a match cannot stem from what
    // m_builder still holds. The name comes back raw, as 二段.
    OxDetailListFlowSectionSettingBuilder reloaded(m_doc.Get(), 1, m_doc.TemplateId());
    EXPECT_EQ(reloaded.GetSelectedFlowSections(), (FlowSections{{L"一层", {L"二段"}}}));
}

TEST(FlowSectionSettingDlgEmptyTest, StoreysWithoutSectionsOfferNothingToSelect)
{
    ScopeTestDocument doc;
    // The storey exists but has no sections, which must give an empty tree rather than a storey
    // item without children.
    doc.AddStorey(L"一层");
    OxDetailListFlowSectionSettingBuilder builder(doc.Get(), 0, doc.TemplateId());
    OxDetailListFlowSectionSettingDlg dialog(&builder, nullptr);
    EXPECT_EQ(dialog.findChild<QTreeWidget*>("m_pTreeWidget")->topLevelItemCount(), 0);
    // With no section to tick, selecting all and inverting must end like unselecting: an empty map
    // and OK disabled.
    for (const char* button : {"m_pPushButtonSelAll", "m_pPushButtonInvertSel", "m_pPushButtonUnSelAll"})
    {
        dialog.findChild<QPushButton*>(button)->click();
        EXPECT_TRUE(builder.GetSelectedFlowSections().empty()) << button;
        EXPECT_FALSE(dialog.findChild<QPushButton*>("m_pOkButton")->isEnabled()) << button;
    }
}
