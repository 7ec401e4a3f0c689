/*
 * Drives the storey selection dialog through its widgets and compares the check marks in its list
 * with the selection kept in the builder. The fixture puts a selection into the builder, refreshes
 * the builder from the template and then constructs the dialog on it, so these three steps must
 * keep their order. After that the tests click boxes or buttons and read both sides again, the
 * marks from the list and the names from the builder. The last test does without the fixture and
 * uses a document that has no storeys.
 */
#include "DialogTestSupport.h"
#include "Interaction/OxDetailListFloorSettingBuilder.h"
#include "ScopeDialogTestDocument.h"
#include "TranslatorManager.h"
#include "UI/Dlg/OxDetailListFloorSettingDlg.h"
#include "WarningLog.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using ox::OxDetailListFloorSettingBuilder;
using ox::OxDetailListFloorSettingDlg;
using scopetest::U;
using Names = std::vector<std::wstring>;

namespace
{

class FloorSettingDlgTest : public ::testing::Test
{
protected:
    FloorSettingDlgTest() : m_builder(m_doc.Get(), 0, m_doc.TemplateId()) {}

    void Open(const Names& selection)
    {
        // Set before the dialog is built, because the first marks are taken from this selection.
        // Names that the document lacks, such as 旧层, may be put in as well.
        m_builder.GetSelectedFloors() = selection;
        ASSERT_TRUE(m_builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
        // On a second call within one test the new dialog is built before the old one is
        // destroyed; m_pList is then looked up again, as the old list is gone.
        m_opDialog = std::make_unique<OxDetailListFloorSettingDlg>(&m_builder, nullptr);
        m_opDialog->show();
        m_pList = m_opDialog->findChild<QListWidget*>("m_pListWidget");
        ASSERT_NE(m_pList, nullptr);
    }

    // Each item as "text:mark", mark 0 unchecked or 2 checked.
    QStringList Marks() const
    {
        QStringList marks;
        for (int row = 0; row < m_pList->count(); ++row)
            marks << QString("%1:%2").arg(m_pList->item(row)->text()).arg(m_pList->item(row)->checkState());
        return marks;
    }

    void Click(const char* button) { m_opDialog->findChild<QPushButton*>(button)->click(); }

    // The order of these members matters: the builder is constructed from the document and the
    // dialog keeps a pointer to the builder. Destruction runs the other way round, so the dialog
    // goes first.
    ScopeDialogTestDocument m_doc;
    OxDetailListFloorSettingBuilder m_builder;
    std::unique_ptr<OxDetailListFloorSettingDlg> m_opDialog;
    QListWidget* m_pList = nullptr;
    WarningLog m_warnings;
};

} // namespace

TEST_F(FloorSettingDlgTest, MarksTheSelectedStoreysAndStoresThemInListOrder)
{
    // Storey names are data: shown as they are, even where a translation exists.
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"一层", L"Floor 1");
    Open({L"三层", L"一层", L"旧层"});
    // The translator is shared by the whole process, so the entry must not reach later tests. The
    // list was filled while the entry was in force.
    tolv::TranslatorManager::Get()->Clear();

    EXPECT_EQ(Marks(), (QStringList{U("一层:2"), U("二层:0"), U("三层:2")}));
    EXPECT_TRUE(m_opDialog->findChild<QPushButton*>("m_pOkButton")->isEnabled());

    // The first click writes the list's order and drops the storey that is gone.
    scopetest::ClickCheckBox(m_pList, m_pList->model()->index(1, 0));
    EXPECT_EQ(m_builder.GetSelectedFloors(), (Names{L"一层", L"二层", L"三层"}));
    // Row 2 is 三层, so unticking it leaves the first two names.
    scopetest::ClickCheckBox(m_pList, m_pList->model()->index(2, 0));
    EXPECT_EQ(m_builder.GetSelectedFloors(), (Names{L"一层", L"二层"}));
    EXPECT_TRUE(m_warnings.Messages().empty());
}

TEST_F(FloorSettingDlgTest, OkWithoutAClickStillRewritesTheSelectionFromTheMarks)
{
    Open({L"三层", L"旧层", L"一层"});
    m_opDialog->findChild<QPushButton*>("m_pOkButton")->click();
    EXPECT_EQ(m_opDialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_builder.GetSelectedFloors(), (Names{L"一层", L"三层"}));
}

namespace
{

struct SelectionButtonCase
{
    const char* button;
    QStringList marks;
    Names selection;
};

} // namespace

TEST_F(FloorSettingDlgTest, SelectionButtonsSetEveryMarkAndTheBuilder)
{
    // Each case starts with marks 2, 0, 0; inverting them gives 0, 2, 2.
    const SelectionButtonCase cases[] = {
        {"m_pPushButtonSelAll", {U("一层:2"), U("二层:2"), U("三层:2")}, {L"一层", L"二层", L"三层"}},
        {"m_pPushButtonUnSelAll", {U("一层:0"), U("二层:0"), U("三层:0")}, {}},
        {"m_pPushButtonInvertSel", {U("一层:0"), U("二层:2"), U("三层:2")}, {L"二层", L"三层"}},
    };
    for (const SelectionButtonCase& c : cases)
    {
        SCOPED_TRACE(c.button);
        // Overwrites the selection left by the previous case and replaces its dialog.
        Open({L"一层"});
        Click(c.button);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(m_builder.GetSelectedFloors(), c.selection);
        EXPECT_EQ(m_opDialog->findChild<QPushButton*>("m_pOkButton")->isEnabled(), !c.selection.empty());
    }
}

TEST(FloorSettingDlgEmptyTest, ADocumentWithoutStoreysOffersNothingToSelect)
{
    ScopeTestDocument doc;
    // The builder refers to doc and the dialog to builder, hence this order of the locals.
    OxDetailListFloorSettingBuilder builder(doc.Get(), 0, doc.TemplateId());
    OxDetailListFloorSettingDlg dialog(&builder, nullptr);
    EXPECT_EQ(dialog.findChild<QListWidget*>("m_pListWidget")->count(), 0);
    for (const char* button : {"m_pPushButtonSelAll", "m_pPushButtonInvertSel", "m_pPushButtonUnSelAll"})
    {
        dialog.findChild<QPushButton*>(button)->click();
        EXPECT_TRUE(builder.GetSelectedFloors().empty()) << button;
        EXPECT_FALSE(dialog.findChild<QPushButton*>("m_pOkButton")->isEnabled()) << button;
    }
}
