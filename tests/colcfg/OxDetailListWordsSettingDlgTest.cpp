/*
 * Drives the column marking dialog through its real widgets and reads back the sum and total name
 * lists it edits. Open seeds those lists on a builder and then constructs the dialog on it, Select
 * and the clicks change the current column and its marks, and Params reaches the same lists
 * directly. The dialog writes each click into the lists at once, so Ok has nothing left to store
 * and Cancel has to put the earlier lists back. Clicks that must happen during exec are queued
 * before it, because exec blocks until the dialog closes.
 */
#include "UI/Dlg/OxDetailListWordsSettingDlg.h"
#include "ColumnTestDocument.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "ModalDialogDriver.h"
#include "WarningLog.h"
#include "WyTitleBar.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using Names = std::vector<std::wstring>;

namespace
{

// Unmarked, Numeric is expected to have its sum box enabled, while Text, EnumAsText and Unknown
// are expected to have it disabled.
const wchar_t* const Numeric = L"长度";
const wchar_t* const Text = L"截面";
const wchar_t* const EnumAsText = L"混凝土强度等级";
const wchar_t* const Unknown = L"未知列";

// The two boxes as "sum:+x total:-_": '+' enabled, '-' disabled; 'x' checked, '_' not.
std::string BoxStates(const QCheckBox& sum, const QCheckBox& total)
{
    // An enabled, checked box gives "+x" and a disabled, unchecked one "-_", so a single string
    // comparison covers both properties of both boxes.
    const auto state = [](const QCheckBox& box)
    { return std::string(box.isEnabled() ? "+" : "-") + (box.isChecked() ? "x" : "_"); };
    return "sum:" + state(sum) + " total:" + state(total);
}

// Members are destroyed in reverse order of declaration, so the dialog goes before the builder it
// points to, and the builder before the document.
class WordsSettingDlgTest : public ::testing::Test
{
protected:
    // The dialog on the columns, with these lists already marked.
    void Open(const Names& columns, const Names& sumWords = {}, const Names& totalWords = {})
    {
        m_opBuilder = m_document.MakeBuilder(columns);
        // The lists are filled before the dialog exists because the boxes of the first row are
        // already set when the constructor returns.
        Params().GetSumWords() = sumWords;
        Params().GetTotalWords() = totalWords;
        m_opDialog = std::make_unique<ox::OxDetailListWordsSettingDlg>(m_opBuilder.get(), nullptr);
        // The object names must match those in the dialog's layout; a renamed widget gives null
        // here and stops at the assertion.
        m_pList = m_opDialog->findChild<QListWidget*>("listWidget");
        m_pSum = m_opDialog->findChild<QCheckBox*>("checkBox_sum");
        m_pTotal = m_opDialog->findChild<QCheckBox*>("checkBox_total");
        ASSERT_TRUE(m_pList && m_pSum && m_pTotal);
    }

    // Returns the live object, not a copy, so a test can also change the lists without the dialog
    // noticing.
    ox::OxDetailListSelectedParamBuilder& Params() const { return *m_opBuilder->GetSelectedParamBuilder(); }
    void Select(const wchar_t* column)
    {
        // The match is exact and must be unique, so a column whose name merely contains the wanted
        // text is not taken by mistake.
        const QList<QListWidgetItem*> items =
            m_pList->findItems(QString::fromWCharArray(column), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        m_pList->setCurrentItem(items.front());
    }
    std::string Boxes() const { return BoxStates(*m_pSum, *m_pTotal); }
    void Click(const char* button) { m_opDialog->findChild<QPushButton*>(button)->click(); }

    ColumnTestDocument m_document;
    tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> m_opBuilder;
    std::unique_ptr<ox::OxDetailListWordsSettingDlg> m_opDialog;
    // These three widgets belong to the dialog, so each Open has to look them up again.
    QListWidget* m_pList = nullptr;
    QCheckBox* m_pSum = nullptr;
    QCheckBox* m_pTotal = nullptr;
};

} // namespace

TEST_F(WordsSettingDlgTest, ListsTheColumnsInOrderWithTheFirstCurrent)
{
    Open({Text, Numeric, L"数量"}, {Numeric});
    ASSERT_EQ(m_pList->count(), 3);
    EXPECT_EQ(m_pList->item(0)->text().toStdWString(), Text);
    EXPECT_EQ(m_pList->item(2)->text().toStdWString(), L"数量");
    EXPECT_EQ(m_pList->currentRow(), 0);
    // The current row is Text, so the boxes show a column that cannot be summed, although Numeric
    // in the next row carries a sum mark.
    EXPECT_EQ(Boxes(), "sum:-_ total:+_");
    EXPECT_EQ(m_opDialog->findChild<WyTitleBar*>("rilp_title")->text(), QString::fromWCharArray(L"字段设置"));
    EXPECT_EQ(m_opDialog->objectName(), "OxDetailListWordsSettingDlgUI");
}

TEST_F(WordsSettingDlgTest, OffersTheSumMarkOnlyForSummableColumns)
{
    struct Case
    {
        const wchar_t* column;
        Names sumWords, totalWords;
        std::string boxes;
    } const cases[] = {
        {Numeric, {}, {}, "sum:+_ total:+_"},
        {Text, {}, {}, "sum:-_ total:+_"},
        {EnumAsText, {}, {}, "sum:-_ total:+_"},
        {Unknown, {}, {}, "sum:-_ total:+_"},
        {L"数量", {}, {}, "sum:+_ total:+_"},
        {Numeric, {Numeric}, {}, "sum:+x total:-_"},
        // A stored sum mark on a column that cannot be summed can still be taken off.
        {Text, {Text}, {}, "sum:+x total:-_"},
        {Unknown, {Unknown}, {}, "sum:+x total:-_"},
        {Numeric, {}, {Numeric}, "sum:-_ total:+x"},
        {Text, {}, {Text}, "sum:-_ total:+x"},
        {EnumAsText, {}, {EnumAsText}, "sum:-_ total:+x"},
        // The subtotal mark wins over a sum mark of the same column.
        {Numeric, {Numeric}, {Numeric}, "sum:-_ total:+x"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(QString::fromWCharArray(c.column).toStdString() + " " + c.boxes);
        // With another column leading the list, Select changes the current row, so the boxes are
        // checked after a selection change and not just after opening.
        Open({L"数量", c.column}, c.sumWords, c.totalWords);
        Select(c.column);
        EXPECT_EQ(Boxes(), c.boxes);
    }
}

TEST_F(WordsSettingDlgTest, ClicksMarkAndUnmarkTheCurrentColumn)
{
    // Numeric is the first row and therefore current, so the first clicks need no Select.
    Open({Numeric, Text, EnumAsText});
    m_pSum->click();
    EXPECT_EQ(Params().GetSumWords(), Names{Numeric});
    // Setting one mark disables the other box, so a column has to be unmarked before it can change
    // from sum to total.
    EXPECT_EQ(Boxes(), "sum:+x total:-_");
    m_pSum->click();
    EXPECT_EQ(Params().GetSumWords(), Names{});
    EXPECT_EQ(Boxes(), "sum:+_ total:+_");

    // A disabled box takes no click.
    Select(Text);
    m_pSum->click();
    EXPECT_EQ(Params().GetSumWords(), Names{});
    m_pTotal->click();
    EXPECT_EQ(Params().GetTotalWords(), Names{Text});
    EXPECT_EQ(Boxes(), "sum:-_ total:+x");
    m_pTotal->click();
    EXPECT_EQ(Params().GetTotalWords(), Names{});
    EXPECT_EQ(Boxes(), "sum:-_ total:+_");

    // The lists keep the order in which the columns were marked.
    Select(EnumAsText);
    m_pTotal->click();
    Select(Numeric);
    m_pTotal->click();
    // EnumAsText was marked before Numeric, so it comes first although it is the third column. The
    // extra parentheses keep the preprocessor from splitting the macro argument at the comma.
    EXPECT_EQ(Params().GetTotalWords(), (Names{EnumAsText, Numeric}));
    EXPECT_EQ(Params().GetSumWords(), Names{});
}

TEST_F(WordsSettingDlgTest, TakingOffAStoredSumMarkOfATextColumnDoesNotOfferItAgain)
{
    Open({Text, Unknown}, {Text, Unknown});
    m_pSum->click();
    // Just the name of the current column is removed; the mark of Unknown stays.
    EXPECT_EQ(Params().GetSumWords(), Names{Unknown});
    EXPECT_EQ(Boxes(), "sum:-_ total:+_");
    m_pSum->click();
    EXPECT_EQ(Params().GetSumWords(), Names{Unknown});
}

TEST_F(WordsSettingDlgTest, MarksANameOnceWhenTheListAlreadyHoldsIt)
{
    Open({Numeric, Text});
    // The lists changed behind the dialog's back: the boxes still show the column unmarked.
    Params().GetSumWords().push_back(Numeric);
    m_pSum->click();
    // The click finds the name already stored and adds no second one, yet the boxes still move to
    // the marked state.
    EXPECT_EQ(Params().GetSumWords(), Names{Numeric});
    EXPECT_EQ(Boxes(), "sum:+x total:-_");

    Select(Text);
    Params().GetTotalWords().push_back(Text);
    m_pTotal->click();
    EXPECT_EQ(Params().GetTotalWords(), Names{Text});
    EXPECT_EQ(Boxes(), "sum:-_ total:+x");
}

TEST_F(WordsSettingDlgTest, UncheckingANameTheListLacksOnlyWarns)
{
    Open({Numeric}, {Numeric});
    Params().GetSumWords().clear();
    // The log starts after Open, so it holds just what the click reports.
    WarningLog warnings;
    m_pSum->click();
    EXPECT_EQ(warnings.Messages(), Names{L"求和参数中不存在：长度"});
    EXPECT_EQ(Params().GetSumWords(), Names{});
    // The total box stays disabled here, whereas a regular unmarking of Numeric ends with "sum:+_
    // total:+_".
    EXPECT_EQ(Boxes(), "sum:+_ total:-_");
}

TEST_F(WordsSettingDlgTest, OkKeepsTheEditsAndCancelPutsBackTheListsOfTheOpening)
{
    for (const char* button : {"Btn_ok", "Btn_cancel"})
    {
        SCOPED_TRACE(button);
        Open({Numeric, Text, EnumAsText}, {Numeric}, {EnumAsText});
        // The steps leave the sum list empty and take the total list from {EnumAsText} through
        // {EnumAsText, Numeric} and {EnumAsText, Numeric, Text} to {Numeric, Text}. Ok must keep
        // that result, and Cancel must bring back {Numeric} and {EnumAsText}.
        oxtest::WhenModalShown(
            [&](QWidget*)
            {
                m_pSum->click();
                m_pTotal->click();
                Select(Text);
                m_pTotal->click();
                Select(EnumAsText);
                m_pTotal->click();
                Click(button);
            });
        const bool ok = std::string(button) == "Btn_ok";
        EXPECT_EQ(m_opDialog->exec(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Params().GetSumWords(), ok ? Names{} : Names{Numeric});
        EXPECT_EQ(Params().GetTotalWords(), ok ? (Names{Numeric, Text}) : Names{EnumAsText});
    }
}

TEST_F(WordsSettingDlgTest, ClosingThroughTheTitleBarKeepsTheEdits)
{
    Open({Numeric});
    m_pSum->click();
    oxtest::WhenModalShown([&](QWidget*) { emit m_opDialog->findChild<WyTitleBar*>()->closeRequested(); });
    // The result is Rejected although the edits stay, so a caller cannot read Rejected as "nothing
    // changed".
    EXPECT_EQ(m_opDialog->exec(), QDialog::Rejected);
    EXPECT_EQ(Params().GetSumWords(), Names{Numeric});
}

TEST(WordsSettingDlgWithoutBuilderTest, WarnsAndShowsNothing)
{
    WarningLog warnings;
    ox::OxDetailListWordsSettingDlg dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.findChild<QListWidget*>("listWidget")->count(), 0);
    // The warnings are compared before the click on Cancel, which then shows that closing works
    // without a builder too.
    EXPECT_EQ(warnings.Messages(), Names{L"m_pDetailListTemplateBuilder为空"});
    dialog.findChild<QPushButton*>("Btn_cancel")->click();
}

TEST_F(WordsSettingDlgTest, Picture)
{
    Open({L"所属楼层", EnumAsText, L"类别", L"族名称", L"类型名称", Numeric, L"数量"}, {Numeric, L"数量"},
         {L"所属楼层"});
    Select(Numeric);
    m_opDialog->show();
    EXPECT_EQ(m_opDialog->size(), QSize(401, 391));
    // This checks that the image could be written, not what it shows; the target path is a macro
    // that the build has to define.
    EXPECT_TRUE(m_opDialog->grab().save(OX_WORDS_SETTING_PICTURE));
}
