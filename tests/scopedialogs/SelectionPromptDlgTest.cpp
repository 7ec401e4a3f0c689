/*
 * Checks a small message prompt: which parts it shows and where, that its texts are translated,
 * and how it reports the answer. The layout and answer tests are parameterised, so their bodies
 * run once for each row handed to INSTANTIATE_TEST_SUITE_P. The answer arrives in two places, the
 * return value of exec and the member m_nResult, and a caller has to read the member to tell OK
 * from Cancel.
 */
#include "UI/Dlg/OxDetailListSelectionPromptDlg.h"

#include "DialogTestSupport.h"
#include "TranslatorManager.h"
#include "WyTitleBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using ox::OxDetailListSelectionPromptDlg;
using scopetest::U;

namespace
{

QPushButton* Button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(name);
}

struct PromptCase
{
    bool showCancel;
    bool showRemind;
};

// Empty because it only ties the parameter type to a suite name; the test reads its row with
// GetParam().
class SelectionPromptLayoutTest : public ::testing::TestWithParam<PromptCase>
{
};

} // namespace

TEST_P(SelectionPromptLayoutTest, ShowsOnlyTheRequestedPartsAtTheirPlaces)
{
    const PromptCase c = GetParam();
    OxDetailListSelectionPromptDlg dialog(L"您未选中任何构件，请先选中构件", c.showCancel, nullptr,
                                          c.showRemind);
    // Child widgets report isVisible() as false until their window is shown, so the visibility
    // checks below depend on this call.
    dialog.show();

    EXPECT_EQ(dialog.size(), QSize(400, 150));
    EXPECT_EQ(dialog.minimumSize(), QSize(400, 150));
    EXPECT_EQ(dialog.maximumSize(), QSize(400, 150));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.property("use_rilp_title").toBool());

    QPushButton* ok = Button(&dialog, "okButton");
    QPushButton* cancel = Button(&dialog, "cancelButton");
    auto remind = dialog.findChild<QCheckBox*>("remindCheckBox");
    // All three widgets must exist in each variant: a part that was not requested is hidden, not
    // left out. The checks below may therefore dereference them.
    ASSERT_TRUE(ok && cancel && remind);
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->geometry(), QRect(300, 110, 77, 25));
    EXPECT_EQ(cancel->isVisible(), c.showCancel);
    // The place holds even while the button is hidden. Cancel ends at 210 + 77 = 287, which leaves
    // 13 pixels before OK at 300.
    EXPECT_EQ(cancel->geometry(), QRect(210, 110, 77, 25));
    EXPECT_EQ(remind->isVisible(), c.showRemind);
    EXPECT_FALSE(remind->isChecked());
    EXPECT_EQ(remind->text(), U("下次不再提醒"));

    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), U("您未选中任何构件，请先选中构件"));
    EXPECT_EQ(dialog.findChild<WyTitleBar*>("rilp_title")->text(), U("警告"));
    // Before any answer the member already has the value that Cancel leaves.
    EXPECT_EQ(dialog.m_nResult, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, SelectionPromptLayoutTest,
                         ::testing::Values(PromptCase{false, false}, PromptCase{true, false},
                                           PromptCase{true, true}));

TEST(SelectionPromptDlgTest, TitleAndMessagePassThroughTheTranslator)
{
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"警告", L"Warning");
    tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", L"取消？", L"Cancel?");
    OxDetailListSelectionPromptDlg dialog(L"取消？", true, nullptr, false);
    // The entries are gone before the texts are read, so these must have been translated in the
    // constructor.
    tolv::TranslatorManager::Get()->Clear();

    EXPECT_EQ(dialog.findChild<WyTitleBar*>("rilp_title")->text(), U("Warning"));
    EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), U("Cancel?"));
    // The window title is not the visible heading; that one sits in the title bar widget.
    EXPECT_EQ(dialog.windowTitle(), U("Dialog"));
}

namespace
{

// One way to answer, with the expected return value of exec and the expected m_nResult. OK gives 1
// and 1, Cancel 1 and 0, closing by title bar or Escape 0 and 0.
struct AnswerCase
{
    const char* name;
    std::function<void(QWidget*)> answer;
    int execResult;
    int promptResult;
};

class SelectionPromptAnswerTest : public ::testing::TestWithParam<AnswerCase>
{
};

} // namespace

TEST_P(SelectionPromptAnswerTest, OnlyTheResultMemberTellsOkFromCancel)
{
    const AnswerCase& c = GetParam();
    auto dialog =
        new OxDetailListSelectionPromptDlg(L"取消将无法完成选择集选择，确认返回？", true, nullptr, false);
    EXPECT_EQ(scopetest::ExecDriven(*dialog, c.answer), c.execResult);
    // Read after exec has returned, so the dialog has to outlive its own closing; the test owns it
    // and deletes it last.
    EXPECT_EQ(dialog->m_nResult, c.promptResult);
    delete dialog;
}

// The last argument names each instance after its row. Such names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, SelectionPromptAnswerTest,
    ::testing::Values(AnswerCase{"Ok", [](QWidget* d) { Button(d, "okButton")->click(); }, 1, 1},
                      AnswerCase{"Cancel", [](QWidget* d) { Button(d, "cancelButton")->click(); }, 1, 0},
                      AnswerCase{"TitleBarClose", [](QWidget* d) { scopetest::ClickTitleBarClose(d); }, 0, 0},
                      AnswerCase{"Escape", [](QWidget* d) { scopetest::PressKey(d, Qt::Key_Escape); }, 0, 0}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });
