// What both scope dialogs do alike: the frame, the OK button following the selection, what each
// way of closing leaves in the builder, and Enter.
#include "DialogTestSupport.h"
#include "ScopeDialogTraits.h"
#include "WarningLog.h"
#include "WyTitleBar.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using scopetest::U;
using Names = std::vector<std::wstring>;

namespace
{

// Runs each test once per dialog type. Traits supplies the builder and dialog types and turns the
// two differing selection containers into flat lists of names, so the test bodies need not tell
// them apart. The tests reach the members through this-> because the base class depends on the
// template parameter.
template <typename Traits> class ScopeDialogCommonTest : public ::testing::Test
{
protected:
    using Builder = typename Traits::Builder;
    using Dialog = typename Traits::Dialog;

    ScopeDialogCommonTest() : m_builder(m_doc.Get(), 0, m_doc.TemplateId()) {}

    // The selection the builder holds, saved as the one Cancel brings back.
    void Open(const std::vector<std::pair<std::wstring, std::wstring>>& selection)
    {
        // Adds to what the builder already holds instead of replacing it, so a test that opens a
        // second time has to call Traits::Clear first. The floor traits ignore the second name of
        // the pair.
        for (const auto& name : selection)
            Traits::Select(m_builder, name.first, name.second);
        ASSERT_TRUE(m_builder.UpdateBuilderInfosByTemplateId(m_doc.TemplateId()));
        // The dialog is built but not shown; a test shows it itself or runs it through ExecDriven.
        m_opDialog = std::make_unique<Dialog>(&m_builder, nullptr);
    }

    QPushButton* Button(const char* name) const { return m_opDialog->template findChild<QPushButton*>(name); }
    QAbstractItemView* View() const
    {
        // QAbstractItemView is the common base of the list and the tree widget, so one lookup
        // serves both dialogs.
        return m_opDialog->template findChild<QAbstractItemView*>(Traits::ViewName);
    }
    Names Selection() { return Traits::Selection(m_builder); }
    // 一层 for the storey dialog, 一层/一段 for the flow section dialog.
    static std::wstring FirstLeafName() { return Traits::Name(L"一层", L"一段"); }
    static std::wstring SecondLeafName() { return Traits::Name(L"一层", L"二段"); }

    // The builder is constructed from the document and the dialog points to the builder; keep this
    // order so that the dialog is destroyed before what it refers to.
    ScopeDialogTestDocument m_doc;
    Builder m_builder;
    std::unique_ptr<Dialog> m_opDialog;
    WarningLog m_warnings;
};

using DialogKinds = ::testing::Types<FloorDialogTraits, FlowSectionDialogTraits>;
// Has to stand after the fixture and before the first TYPED_TEST. A further dialog of this kind
// would join by adding its traits to DialogKinds.
TYPED_TEST_SUITE(ScopeDialogCommonTest, DialogKinds);

} // namespace

TYPED_TEST(ScopeDialogCommonTest, OpensInTheFrameOfTheModule)
{
    this->Open({});
    auto& dialog = *this->m_opDialog;
    EXPECT_EQ(dialog.size(), QSize(531, 372));
    EXPECT_EQ(dialog.maximumSize(), QSize(786, 606));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.property("use_rilp_title").toBool());
    // Names the inactive colour group outright, because a lookup by role alone uses the palette's
    // current group, which may be another one.
    EXPECT_EQ(dialog.palette().color(QPalette::Inactive, QPalette::Window), QColor(240, 240, 240));
    auto title = dialog.template findChild<WyTitleBar*>("m_pRilpTitle");
    ASSERT_NE(title, nullptr);
    // The bar is as wide as the dialog at its opening size, 531 pixels, and starts at the top left
    // corner.
    EXPECT_EQ(title->geometry(), QRect(0, 0, 531, 35));

    const std::pair<const char*, const char*> buttons[] = {{"m_pOkButton", "确定"},
                                                           {"m_pCancelButton", "取消"},
                                                           {"m_pPushButtonSelAll", "全选"},
                                                           {"m_pPushButtonUnSelAll", "全不选"},
                                                           {"m_pPushButtonInvertSel", "反选"}};
    for (const auto& button : buttons)
    {
        SCOPED_TRACE(button.first);
        QPushButton* pushButton = this->Button(button.first);
        ASSERT_NE(pushButton, nullptr);
        EXPECT_EQ(pushButton->text(), U(button.second));
        EXPECT_EQ(pushButton->font().family(), U("微软雅黑"));
        // Only OK answers Enter.
        EXPECT_EQ(pushButton->isDefault(), QString(button.first) == "m_pOkButton");
    }
    ASSERT_NE(this->View(), nullptr);
    EXPECT_EQ(this->View()->parentWidget()->objectName(), "m_pGridLayoutWidget");
    EXPECT_TRUE(this->m_warnings.Messages().empty());
}

TYPED_TEST(ScopeDialogCommonTest, OkIsEnabledExactlyWhileSomethingIsSelected)
{
    this->Open({});
    this->m_opDialog->show();
    EXPECT_FALSE(this->Button("m_pOkButton")->isEnabled());

    // The first leaf is row 0 in the list, but the first child of the first storey in the tree.
    // Clicking the same box twice takes the selection from empty to one name and back, and OK must
    // follow both times.
    scopetest::ClickCheckBox(this->View(), TypeParam::FirstLeaf(this->m_opDialog.get()));
    EXPECT_EQ(this->Selection(), Names{this->FirstLeafName()});
    EXPECT_TRUE(this->Button("m_pOkButton")->isEnabled());

    scopetest::ClickCheckBox(this->View(), TypeParam::FirstLeaf(this->m_opDialog.get()));
    EXPECT_TRUE(this->Selection().empty());
    EXPECT_FALSE(this->Button("m_pOkButton")->isEnabled());

    // The buttons change many marks at once and must update OK just as a click on a single box
    // does.
    this->Button("m_pPushButtonSelAll")->click();
    EXPECT_TRUE(this->Button("m_pOkButton")->isEnabled());
    this->Button("m_pPushButtonUnSelAll")->click();
    EXPECT_TRUE(this->Selection().empty());
    EXPECT_FALSE(this->Button("m_pOkButton")->isEnabled());
}

namespace
{

// One way of closing the dialog. close is run on the open dialog, result is what exec must return,
// and keepsClicks tells whether the builder keeps the clicks made since the opening or gets its
// opening selection back.
struct CloseCase
{
    const char* name;
    std::function<void(QWidget*)> close;
    int result;
    bool keepsClicks;
};

// The functions take a plain QWidget and find the buttons by name, so one table serves both dialog
// types. Three of the ways return Rejected, hence the result alone does not tell whether the
// clicks were undone.
const CloseCase kCloseCases[] = {
    {"Ok", [](QWidget* d) { d->findChild<QPushButton*>("m_pOkButton")->click(); }, QDialog::Accepted, true},
    {"Cancel", [](QWidget* d) { d->findChild<QPushButton*>("m_pCancelButton")->click(); }, QDialog::Rejected,
     false},
    // The title bar and Escape only close: the clicks made so far stay.
    {"TitleBarClose", [](QWidget* d) { scopetest::ClickTitleBarClose(d); }, QDialog::Rejected, true},
    {"Escape", [](QWidget* d) { scopetest::PressKey(d, Qt::Key_Escape); }, QDialog::Rejected, true},
};

} // namespace

TYPED_TEST(ScopeDialogCommonTest, CancelAloneBringsBackTheSelectionOfTheOpening)
{
    for (const CloseCase& c : kCloseCases)
    {
        SCOPED_TRACE(c.name);
        // Open adds to the selection, and the previous case may have left names behind; without
        // this they would pile up.
        TypeParam::Clear(this->m_builder);
        this->Open({{L"一层", L"一段"}});
        // Unticking the only ticked item, then inverting, ticks everything.
        const int result =
            scopetest::ExecDriven(*this->m_opDialog,
                                  [this, &c](QWidget* dialog)
                                  {
                                      scopetest::ClickCheckBox(this->View(), TypeParam::FirstLeaf(dialog));
                                      this->Button("m_pPushButtonInvertSel")->click();
                                      c.close(dialog);
                                  });
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(this->m_opDialog->isVisible());
        // The opening selection has one name and All() has three, so the two outcomes cannot be
        // mistaken for each other. After Cancel the single name must be back although the clicks
        // had selected everything.
        EXPECT_EQ(this->Selection(), c.keepsClicks ? TypeParam::All() : Names{this->FirstLeafName()});
    }
}

TYPED_TEST(ScopeDialogCommonTest, EnterConfirmsOnlyThroughOk)
{
    this->Open({{L"一层", L"一段"}});
    QPushButton* selectAll = this->Button("m_pPushButtonSelAll");
    // With the focus left on "全选", Enter still confirms: it never selects all.
    const int result = scopetest::ExecDriven(*this->m_opDialog,
                                             [selectAll](QWidget* dialog)
                                             {
                                                 // Qt lets a focused auto-default button take over
                                                 // Enter in a dialog, so focus on this button is the
                                                 // case in which Enter could select everything
                                                 // instead of confirming.
                                                 selectAll->setFocus();
                                                 scopetest::PressKey(dialog, Qt::Key_Return);
                                                 // Ends the event loop if Enter did not close the
                                                 // dialog. As -1 is neither Accepted (1) nor Rejected
                                                 // (0), the check of the result then fails instead of
                                                 // the test hanging.
                                                 if (dialog->isVisible())
                                                     static_cast<QDialog*>(dialog)->done(-1);
                                             });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(this->Selection(), Names{this->FirstLeafName()});

    // Removes the name left from the first half, since Open would add to it and OK would be
    // enabled.
    TypeParam::Clear(this->m_builder);
    this->Open({});
    bool stayedOpen = false;
    scopetest::ExecDriven(*this->m_opDialog,
                          [this, &stayedOpen](QWidget* dialog)
                          {
                              // OK is disabled now, and Enter is tried from two places: the keypad
                              // key with the focus in the view, and the main key with the focus on
                              // a button. Neither may close the dialog.
                              this->View()->setFocus();
                              scopetest::PressKey(dialog, Qt::Key_Enter);
                              this->Button("m_pPushButtonUnSelAll")->setFocus();
                              scopetest::PressKey(dialog, Qt::Key_Return);
                              // Read before reject(), which hides the dialog in either case and is
                              // needed to leave the event loop.
                              stayedOpen = dialog->isVisible();
                              static_cast<QDialog*>(dialog)->reject();
                          });
    EXPECT_TRUE(stayedOpen) << "Enter with nothing selected";
    EXPECT_TRUE(this->Selection().empty());
}

TYPED_TEST(ScopeDialogCommonTest, WithoutABuilderCancelStillCloses)
{
    // Uses a dialog of its own with a null builder instead of the fixture's. Building it must log
    // a warning, and Cancel, which otherwise brings back a selection in the builder, must close it
    // even with no builder to write to.
    typename TypeParam::Dialog dialog(nullptr, nullptr);
    EXPECT_FALSE(this->m_warnings.Messages().empty());
    const int result = scopetest::ExecDriven(dialog, [](QWidget* d)
                                             { d->findChild<QPushButton*>("m_pCancelButton")->click(); });
    EXPECT_EQ(result, QDialog::Rejected);
}
