// The create dialog's chosen-column list: adding, moving and deleting rows, the sum and subtotal
// buttons and marks, the column settings dialog and the two check boxes, always in step with
// the selected-parameter builder.

#include "CreateDialogTestSupport.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "ModalDialogDriver.h"
#include "ScriptedDialogProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <sstream>

namespace
{

using S = ox::StrovinCategoryUniIdentities;
using interactiontest::Info;
using Names = std::vector<std::wstring>;

// Drives the create dialog through its real widgets and compares what the list shows with what the
// builder holds. Open builds a dialog on prepared columns and marks; the tests then click, and
// read the outcome back as short strings, from the widgets through Rows and SumAndTotal and from
// the builder through Lists. Checking both sides after the same clicks catches a change that
// reaches one and not the other. Open has to run before the other helpers, which use the pointers
// it sets.
const wchar_t* const EnumAsText = L"混凝土强度等级";
const wchar_t* const Unknown = L"未知列";

// Gives comparisons and trace messages one narrow string type, whatever wide text the builder
// holds.
std::string Utf8(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

// A space goes in front of a name only once there is text, so two names give "长度 厚度" and no names
// give an empty string. Lists() therefore reads " |  | " for an empty builder.
std::string Joined(const Names& names)
{
    std::string text;
    for (const std::wstring& name : names)
        text += (text.empty() ? "" : " ") + Utf8(name);
    return text;
}

// The builder moves into the dialog while m_pBuilder keeps a plain pointer to it, so Params() may
// be used only while the dialog from the latest Open lives.
class ColumnListTest : public CreateDialogTest
{
protected:
    ColumnListTest()
    {
        // Shear walls also offer an enumeration stored as a number and shown as text.
        m_catalogue.SetParams(S::BICU_SHEAR_WALL, {Info(L"长度", 3), Info(L"厚度", 3), Info(EnumAsText, 2)});
    }

    // The dialog on a builder that already holds these columns and marks.
    void Open(const Names& columns, const Names& sumWords = {}, const Names& totalWords = {})
    {
        // Sets m_pBuilder as well, which the Params() calls below already depend on.
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
        for (const std::wstring& column : columns)
            Params().Add(column);
        // The marks are written straight into the lists, past the buttons, so a column can start
        // out both summed and subtotalled.
        Params().GetSumWords() = sumWords;
        Params().GetTotalWords() = totalWords;
        // On a second Open the new dialog is complete before the assignment destroys the old one.
        // m_pBuilder already points to the new builder by then.
        m_opDialog =
            std::make_unique<ox::OxCreateDetailListDlg>(std::move(opBuilder), m_document.Get(), nullptr);
        m_opDialog->show();
        // The list buttons give the focus back to the list, which needs an active window.
        QApplication::setActiveWindow(m_opDialog.get());
        // Looked up again on each Open, since the previous list went away with its dialog.
        m_pList = m_opDialog->findChild<QListWidget*>("selParamList");
        ASSERT_NE(m_pList, nullptr);
    }

    ox::OxDetailListSelectedParamBuilder& Params() const { return *m_pBuilder->GetSelectedParamBuilder(); }
    // Dereferences the search result unchecked, so the name must be that of an existing button.
    QPushButton& Button(const char* name) const { return *m_opDialog->findChild<QPushButton*>(name); }
    // Qt signals a change of row only if the row differs from the current one; selecting the row
    // that is already current triggers nothing.
    void Select(int row) const { m_pList->setCurrentRow(row); }
    QTreeWidget& CategoryTree() const { return *m_opDialog->findChild<QTreeWidget*>("familyNameTree"); }
    QTreeWidget& ParamTree() const { return *m_opDialog->findChild<QTreeWidget*>("paramtersTree"); }

    // "长度$ 厚度 截面# @2": the rows with their marks ($ summed, # subtotal) and the current row.
    std::string Rows() const
    {
        std::string text;
        for (int i = 0; i < m_pList->count(); ++i)
        {
            // isHidden() tells whether the mark itself was hidden, whereas isVisible() would also
            // depend on its parents being shown. A row without a widget counts as unmarked.
            QWidget* pRow = m_pList->itemWidget(m_pList->item(i));
            const bool sum = pRow && !pRow->findChild<QPushButton*>("Btn_sum")->isHidden();
            const bool total = pRow && !pRow->findChild<QPushButton*>("Btn_total")->isHidden();
            text += m_pList->item(i)->text().toStdString() + (sum ? "$" : "") + (total ? "#" : "") + " ";
        }
        // Each row leaves a space behind it, hence "长度 @0" for one row. An empty list has no
        // current row and gives "@-1".
        return text + "@" + std::to_string(m_pList->currentRow());
    }
    // "columns | sums | subtotals" of the builder.
    std::string Lists() const
    {
        // Reads the builder, never the widgets, so it can disagree with Rows() when the two drift
        // apart.
        return Joined(Params().GetSelectedParams()) + " | " + Joined(Params().GetSumWords()) + " | " +
               Joined(Params().GetTotalWords());
    }
    // "sum+ total-": the enabled states of the two buttons.
    std::string SumAndTotal() const
    {
        return std::string("sum") + (Button("Btn_sum").isEnabled() ? "+" : "-") + " total" +
               (Button("Btn_total").isEnabled() ? "+" : "-");
    }
    // True only when delete, up and down are all enabled.
    bool ListButtonsEnabled() const
    {
        return Button("moveDelBtn").isEnabled() && Button("moveUpBtn").isEnabled() &&
               Button("moveDownBtn").isEnabled();
    }

    ox::OxDetailListTemplateBuilder* m_pBuilder = nullptr;
    // Belongs to the derived fixture, so it is destroyed before the base fixture's members, among
    // them the document the dialog was given.
    std::unique_ptr<ox::OxCreateDetailListDlg> m_opDialog;
    QListWidget* m_pList = nullptr;
};

// --- add, move and delete ---

struct ListSequence
{
    const char* what;
    // "cur N" makes row N current; "up", "down", "del" click the buttons; "add X" double-clicks X.
    std::vector<std::string> steps;
    // Expected results in the formats of Rows() and Lists().
    std::string rows;
    std::string lists;
    bool listButtons;
};

// googletest makes a new fixture for each parameter, so no sequence sees the rows or marks left by
// another.
class ColumnListSequences : public ColumnListTest, public ::testing::WithParamInterface<ListSequence>
{
};

TEST_P(ColumnListSequences, ListAndBuilderStayInStep)
{
    SCOPED_TRACE(GetParam().what);
    // 长度 summed, 截面 subtotalled, 数量 both (as a preset may leave it).
    Open({L"长度", L"厚度", L"截面", L"数量"}, {L"长度", L"数量"}, {L"截面", L"数量"});
    // The categories are clicked before the steps because "add" needs its column to be present in
    // the parameter tree.
    ClickCategory(CategoryTree(), "+剪力墙");
    ClickCategory(CategoryTree(), "+柱帽");
    for (const std::string& step : GetParam().steps)
    {
        // Splits at white space: "cur 3" gives the verb "cur" and the argument "3", while "del"
        // leaves the argument empty. A column name containing a space would be cut short.
        std::istringstream words(step);
        std::string verb, argument;
        words >> verb >> argument;
        // A verb that is none of "cur", "add", "up" and "down" ends up at the delete button, so a
        // misspelt step deletes a row.
        if (verb == "cur")
            Select(std::stoi(argument));
        else if (verb == "add")
            DoubleClickItem(ParamTree(), QString::fromStdString(argument));
        else
            Button(verb == "up" ? "moveUpBtn" : verb == "down" ? "moveDownBtn" : "moveDelBtn").click();
    }
    EXPECT_EQ(Rows(), GetParam().rows);
    EXPECT_EQ(Lists(), GetParam().lists);
    EXPECT_EQ(ListButtonsEnabled(), GetParam().listButtons);
    // Without rows there is no current column that could be summed or subtotalled.
    if (!GetParam().listButtons)
    {
        EXPECT_EQ(SumAndTotal(), "sum- total-");
    }
    // The focus is expected back in the list after a button click. Sequences that end in a
    // double-click on the parameter tree are left out, as are an emptied list and a run without
    // steps.
    if (m_pList->count() > 0 && !GetParam().steps.empty() && GetParam().steps.back().rfind("add", 0) != 0)
    {
        EXPECT_TRUE(m_pList->hasFocus());
    }
}

// Every sequence starts from the same four columns with the last one current. For the final entry,
// deleting 长度 leaves 厚度 截面 数量 at row 0, adding it again puts it at row 3, and one move up brings
// it to row 2. Its sum mark does not return, because the deletion also removed it from the sums.
// Moves change the column order but not the order of the two mark lists.
const ListSequence ListSequences[] = {
    {"as opened, the last row current",
     {},
     "长度$ 厚度 截面# 数量$ @3",
     "长度 厚度 截面 数量 | 长度 数量 | 截面 数量",
     true},
    {"deleting the last row makes the first current",
     {"cur 3", "del"},
     "长度$ 厚度 截面# @0",
     "长度 厚度 截面 | 长度 | 截面",
     true},
    {"deleting a middle row makes the following one current",
     {"cur 1", "del"},
     "长度$ 截面# 数量$ @1",
     "长度 截面 数量 | 长度 数量 | 截面 数量",
     true},
    {"deleting a summed column takes it out of the sums",
     {"cur 0", "del"},
     "厚度 截面# 数量$ @0",
     "厚度 截面 数量 | 数量 | 截面 数量",
     true},
    {"deleting every row empties the list and disables its buttons",
     {"del", "del", "del", "del"},
     "@-1",
     " |  | ",
     false},
    {"move up on the first row changes nothing",
     {"cur 0", "up"},
     "长度$ 厚度 截面# 数量$ @0",
     "长度 厚度 截面 数量 | 长度 数量 | 截面 数量",
     true},
    {"move down on the last row changes nothing",
     {"cur 3", "down"},
     "长度$ 厚度 截面# 数量$ @3",
     "长度 厚度 截面 数量 | 长度 数量 | 截面 数量",
     true},
    {"a column moved up keeps its mark and stays current",
     {"cur 2", "up"},
     "长度$ 截面# 厚度 数量$ @1",
     "长度 截面 厚度 数量 | 长度 数量 | 截面 数量",
     true},
    {"a column moved down twice",
     {"cur 0", "down", "down"},
     "厚度 截面# 长度$ 数量$ @2",
     "厚度 截面 长度 数量 | 长度 数量 | 截面 数量",
     true},
    {"a new column goes last, current and unmarked",
     {"cur 0", "add 体积"},
     "长度$ 厚度 截面# 数量$ 体积 @4",
     "长度 厚度 截面 数量 体积 | 长度 数量 | 截面 数量",
     true},
    {"a deleted column can be added again, at the end",
     {"cur 0", "del", "add 长度", "up"},
     "厚度 截面# 长度 数量$ @2",
     "厚度 截面 长度 数量 | 数量 | 截面 数量",
     true},
};

// Each table entry becomes a test of its own, so a new sequence needs nothing but a new entry.
INSTANTIATE_TEST_SUITE_P(CreateDialog, ColumnListSequences, ::testing::ValuesIn(ListSequences));

TEST_F(ColumnListTest, ADeletedColumnIsOfferedAgain)
{
    Open({L"长度"});
    ClickCategory(CategoryTree(), "+剪力墙");
    // The parameter tree text carries "-长度" while the column is chosen and must lose it once the
    // column is deleted.
    EXPECT_EQ(TreeTexts(ParamTree()).find("-长度") != std::string::npos, true);
    Button("moveDelBtn").click();
    EXPECT_EQ(TreeTexts(ParamTree()).find("-长度"), std::string::npos);
    EXPECT_EQ(SumAndTotal(), "sum- total-");
}

// --- sums and subtotals ---

struct MarkCase
{
    const wchar_t* column;
    // The buttons as the column becomes current; after summing; after subtotalling instead.
    const char* initially;
    // Null for a column that cannot be summed; the test then clicks the disabled button and
    // expects no sum.
    const char* summed;
    const char* subtotalled;
};

// Each column is summed and released, then subtotalled and released. The button states show that
// the two marks exclude each other while the button of the mark that is set stays enabled, so that
// it can be taken off.
TEST_F(ColumnListTest, SumAndSubtotalFollowTheCurrentColumn)
{
    // The order must match the columns passed to Open, since the row number is also the index into
    // this table.
    const MarkCase cases[] = {
        {L"长度", "sum+ total+", "sum+ total-", "sum- total+"},
        {L"截面", "sum- total+", nullptr, "sum- total+"},
        {EnumAsText, "sum- total+", nullptr, "sum- total+"},
        {Unknown, "sum- total+", nullptr, "sum- total+"},
        {L"数量", "sum+ total+", "sum+ total-", "sum- total+"},
    };
    Open({L"长度", L"截面", EnumAsText, Unknown, L"数量"});
    for (int row = 0; row < 5; ++row)
    {
        const MarkCase& c = cases[row];
        SCOPED_TRACE(Utf8(c.column));
        Select(row);
        EXPECT_EQ(SumAndTotal(), c.initially);
        if (c.summed)
        {
            // The button toggles: the first click adds the column to the sums, the second removes
            // it, which leaves the row unmarked for the subtotal half.
            Button("Btn_sum").click();
            EXPECT_EQ(SumAndTotal(), c.summed);
            EXPECT_TRUE(Params().IsSumWord(c.column));
            Button("Btn_sum").click();
            EXPECT_FALSE(Params().IsSumWord(c.column));
        }
        else
        {
            // A disabled button does nothing.
            Button("Btn_sum").click();
            EXPECT_FALSE(Params().IsSumWord(c.column));
        }
        EXPECT_EQ(SumAndTotal(), c.initially);
        Button("Btn_total").click();
        EXPECT_EQ(SumAndTotal(), c.subtotalled);
        Button("Btn_total").click();
        EXPECT_EQ(SumAndTotal(), c.initially);
        EXPECT_TRUE(m_pList->hasFocus());
    }
    // Every mark was taken off again, so both mark lists must be empty and the column order
    // untouched.
    EXPECT_EQ(Lists(), "长度 截面 混凝土强度等级 未知列 数量 |  | ");

    // Marks left in place show on their rows; moving between rows refreshes the buttons.
    Select(0);
    Button("Btn_sum").click();
    Select(3);
    Button("Btn_total").click();
    EXPECT_EQ(Rows(), "长度$ 截面 混凝土强度等级 未知列# 数量 @3");
    EXPECT_EQ(SumAndTotal(), "sum- total+");
    Select(0);
    EXPECT_EQ(SumAndTotal(), "sum+ total-");
}

TEST_F(ColumnListTest, ColumnSettingsDialogMarksShowAfterOkAndCancelLeavesThemAsTheyWere)
{
    for (const bool ok : {true, false})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Open({L"长度", L"截面"}, {}, {});
        Select(0);
        ASSERT_EQ(SumAndTotal(), "sum+ total+");
        // Proves that the callback ran. Without it the Cancel pass would also succeed if no
        // settings dialog had appeared.
        bool shown = false;
        // Has to be set up before the click below, because the callback does its work, closing the
        // dialog included, before that click returns.
        oxtest::WhenModalShown(
            [&](QWidget* pSettings)
            {
                shown = true;
                auto* pColumns = pSettings->findChild<QListWidget*>("listWidget");
                // The boxes act on the column current in the settings dialog, so the row is chosen
                // before each click: row 0 for the sum, row 1 for the subtotal.
                pColumns->setCurrentRow(0);
                pSettings->findChild<QCheckBox*>("checkBox_sum")->click();
                pColumns->setCurrentRow(1);
                pSettings->findChild<QCheckBox*>("checkBox_total")->click();
                pSettings->findChild<QPushButton*>(ok ? "Btn_ok" : "Btn_cancel")->click();
            });
        Button("Btn_fieldSetting").click();
        EXPECT_TRUE(shown);
        if (ok)
        {
            EXPECT_EQ(Rows(), "长度$ 截面# @0");
            EXPECT_EQ(Lists(), "长度 截面 | 长度 | 截面");
            // The current column is summed now: it can no longer be a subtotal column.
            EXPECT_EQ(SumAndTotal(), "sum+ total-");
        }
        else
        {
            // The same two boxes were clicked as in the OK pass, yet neither the rows nor the
            // builder may show it.
            EXPECT_EQ(Rows(), "长度 截面 @0");
            EXPECT_EQ(Lists(), "长度 截面 |  | ");
            EXPECT_EQ(SumAndTotal(), "sum+ total+");
        }
    }
}

TEST_F(ColumnListTest, ColumnSettingsWithoutColumnsOnlyWarn)
{
    tolv::ScriptedDialogProvider dialogs;
    // The answer is queued before the click, as the message box needs it while the click is still
    // running.
    dialogs.QueueMessageBoxAnswer(1);
    Open({});
    Button("Btn_fieldSetting").click();
    // Stops the test before the indexing below if no call was recorded.
    ASSERT_EQ(dialogs.GetCalls().size(), 1u);
    EXPECT_EQ(dialogs.GetCalls()[0].title, L"警告");
    EXPECT_EQ(dialogs.GetCalls()[0].text, L"没有选择参数，请先选择参数！");
    EXPECT_EQ(dialogs.GetCalls()[0].buttonSet, 1);
}

TEST_F(ColumnListTest, MergeAndTotalBoxesSetOnlyTheirFlag)
{
    Open({L"长度"});
    auto& merge = *m_opDialog->findChild<QCheckBox*>("checkBox_merge");
    auto& total = *m_opDialog->findChild<QCheckBox*>("checkBox_total");
    merge.click();
    EXPECT_TRUE(Params().IsMergeSameLines());
    EXPECT_FALSE(Params().IsDisplayTotalLines());
    total.click();
    // Merge goes off while total stays on, so the flags are seen apart in both directions: first
    // merge alone, then total alone.
    merge.click();
    EXPECT_FALSE(Params().IsMergeSameLines());
    EXPECT_TRUE(Params().IsDisplayTotalLines());
    EXPECT_EQ(Lists(), "长度 |  | ");
}

} // namespace
