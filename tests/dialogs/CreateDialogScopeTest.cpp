// The statistical scope in the create dialog: the radio buttons and their edit buttons, and
// picking a selection set with the window locked, after which the template is written and the
// configuration reopened by command.

#include "CommandRecorder.h"
#include "CreateDialogTestSupport.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "IGraphicsNodeReference.h"
#include "IOxDetailListTemplate.h"
#include "IPickFilter.h"
#include "IPickerProvider.h"
#include "Interaction/OxDetailListCategoryAndParamBuilder.h"
#include "Interaction/OxDetailListSelectedParamBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeBuilder.h"
#include "Interaction/OxDetailListStatisticalScopeType.h"
#include "Interaction/OxDetailListTemplateBuilder.h"
#include "InteractivePicker.h"
#include "ModalDialogDriver.h"
#include "OxDetailListUiUtils.h"
#include "OxUiLockRegistry.h"
#include "OxUiPanelType.h"
#include "ScriptedDialogProvider.h"
#include "ScriptedPickerProvider.h"
#include "StrovinCategoryUniIdentities.h"
#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"
#include "UI/Dlg/OxCreateDetailListDlg.h"
#include "UiCommonDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

namespace
{

using S = ox::StrovinCategoryUniIdentities;
using Scope = ox::OxDetailListStatisticalScopeType;
using Ids = std::vector<tolv::ElementId>;
using tolv::InteractivePicker;

// Sum over all parts that can be locked; 0 means that no lock is held.
int LockDepth()
{
    return ox::OxUiLockRegistry::Get()->GetTotalLockDepth();
}

// Answers each pick with a step of its own, which may look around first.
class StepPicker : public tolv::IPickerProvider
{
public:
    using Step = std::function<Outcome(tolv::IPickFilter*)>;

    // Installs itself for as long as it lives and gives the former provider back at the end.
    // Nested pickers must therefore go in reverse order of creation, as locals do.
    StepPicker() : m_pPrevious(InteractivePicker::SetProvider(this)) {}
    ~StepPicker() override { InteractivePicker::SetProvider(m_pPrevious); }
    // A copy would put the former provider back a second time, so copying is ruled out.
    StepPicker(const StepPicker&) = delete;
    StepPicker& operator=(const StepPicker&) = delete;

    void Queue(Step step) { m_steps.push_back(std::move(step)); }
    // Uses up one step per pick, oldest first. With no step left the pick counts as cancelled
    // instead of waiting.
    Outcome Pick(tolv::IPickFilter* filter, const std::wstring&, bool) override
    {
        if (m_steps.empty())
            return Outcome{InteractivePicker::Cancelled, {}};
        // Taken out before it runs, so a step may queue another one without touching itself.
        Step step = std::move(m_steps.front());
        m_steps.erase(m_steps.begin());
        return step(filter);
    }

private:
    tolv::IPickerProvider* m_pPrevious;
    std::vector<Step> m_steps;
};

// A test opens the dialog with Open, starts picking through a radio button or Btn_selection, and
// reads the outcome from the builder, the written template and the widgets. Picks are answered by
// a picker local to the test, message boxes by m_dialogs, prompts by AnswerPrompt; each answer has
// to be set up before the click, because the click runs the whole sequence.
class ScopeTest : public CreateDialogTest
{
protected:
    // Two elements of the category that Open chooses and one outside it.
    ScopeTest()
    {
        m_wall1 = m_document.AddInstance(S::BICU_SHEAR_WALL, tolv::ElementId::InvalidID, {});
        m_wall2 = m_document.AddInstance(S::BICU_SHEAR_WALL, tolv::ElementId::InvalidID, {});
        m_column = m_document.AddInstance(S::BICU_FRAMED_COLUMN, tolv::ElementId::InvalidID, {});
    }
    // Runs after every test and before the fixture's members are destroyed, so the dialog's
    // destructor cannot hide a lock left behind.
    ~ScopeTest() override { EXPECT_EQ(LockDepth(), 0); }

    // Shear walls chosen and one column, with this scope and these picked elements.
    void Open(int scopeType = Scope::Project, const Ids& picked = {}, bool chooseCategories = true)
    {
        tolv::OwnerPtr<ox::OxDetailListTemplateBuilder> opBuilder = MakeBuilder(m_pBuilder);
        ox::OxDetailListCategoryAndParamBuilder* pCategories = opBuilder->GetCategoryAndParamBuilder();
        for (const ox::OxDetailListCategoryInfo& info : pCategories->GetCategoriesByGroupName(L"主体结构"))
        {
            // With chooseCategories false only the category is missing; column and scope are set
            // all the same.
            if (chooseCategories && info.GetCategoryUid() == S::BICU_SHEAR_WALL)
                pCategories->GetSelectedCategories()[L"主体结构"].push_back(info);
        }
        opBuilder->GetSelectedParamBuilder()->Add(L"长度");
        ScopeBuilder(*opBuilder).SetStatisticalScopeType(scopeType);
        // Set independently of the scope type, so a test can open a storey scope that still keeps
        // a picked set.
        ScopeBuilder(*opBuilder).GetSelectedElementIds() = picked;
        // The builder is complete by now, because the dialog shows the scope it opens with.
        m_opDialog =
            std::make_unique<ox::OxCreateDetailListDlg>(std::move(opBuilder), m_document.Get(), nullptr);
        m_opDialog->show();
    }

    static ox::OxDetailListStatisticalScopeBuilder& ScopeBuilder(ox::OxDetailListTemplateBuilder& builder)
    {
        return *builder.GetStatisticalScopeBuilder();
    }
    int ScopeType() const { return ScopeBuilder(*m_pBuilder).GetStatisticalScopeType(); }
    Ids Picked() const { return ScopeBuilder(*m_pBuilder).GetSelectedElementIds(); }
    template <typename W> W& Child(const char* name) const { return *m_opDialog->findChild<W*>(name); }

    // "floor: Btn_floor": the checked radio button and the visible edit buttons.
    std::string ScopeWidgets() const
    {
        std::string text;
        for (const char* radio : {"radioButton_project", "radioButton_floor", "radioButton_flowSection",
                                  "radioButton_selection", "radioButton_condition"})
        {
            // Cuts the 12 characters of radioButton_, so radioButton_floor adds floor. Two checked
            // buttons would run together in the text and fail the comparison.
            if (Child<QRadioButton>(radio).isChecked())
                text += std::string(radio).substr(12);
        }
        text += ":";
        for (const char* button : {"Btn_floor", "Btn_flowSection", "Btn_selection", "Btn_condition"})
        {
            // isHidden and not isVisible: the latter is false for every child once the dialog
            // itself is hidden.
            if (!Child<QPushButton>(button).isHidden())
                text += std::string(" ") + button;
        }
        return text;
    }

    // The prompt dialog of the next pass, answered with its OK or Cancel button.
    void AnswerPrompt(const char* button, std::vector<QString>& texts)
    {
        // Covers one prompt, and must be called before the click that leads to it. texts is held
        // by reference and has to outlive that click.
        oxtest::WhenModalShown(
            [button, &texts](QWidget* pPrompt)
            {
                texts.push_back(pPrompt->findChild<QLabel*>("label")->text());
                pPrompt->findChild<QPushButton*>(button)->click();
            });
    }

    std::vector<std::wstring> MessageTexts() const
    {
        std::vector<std::wstring> texts;
        for (const tolv::ScriptedDialogProvider::Call& call : m_dialogs.GetCalls())
            texts.push_back(call.text);
        return texts;
    }

    // Goes by the builder's current template id, so it finds nothing until a template has been
    // written.
    const ox::IOxDetailListTemplate* WrittenTemplate() const
    {
        return ox::DetailListUiUtils::GetDetailListTemplate(m_document.Get(),
                                                            m_pBuilder->GetDetailListTemplateId());
    }

    // Declared before the dialog, and so destroyed after it.
    tolv::ScriptedDialogProvider m_dialogs;
    ox::OxDetailListTemplateBuilder* m_pBuilder = nullptr;
    std::unique_ptr<ox::OxCreateDetailListDlg> m_opDialog;
    tolv::ElementId m_wall1, m_wall2, m_column;
};

// --- the radio buttons ---

TEST_F(ScopeTest, RadioButtonsSetTheScopeTypeAndShowTheirEditButton)
{
    Open();
    EXPECT_EQ(ScopeWidgets(), "project:");
    struct Click
    {
        const char* radio;
        int type;
        const char* widgets;
    };
    // Project comes last, so that its click changes the scope; it was checked at the start.
    const Click clicks[] = {
        {"radioButton_floor", Scope::Floor, "floor: Btn_floor"},
        {"radioButton_flowSection", Scope::FlowSection, "flowSection: Btn_flowSection"},
        {"radioButton_project", Scope::Project, "project:"},
    };
    for (const Click& click : clicks)
    {
        SCOPED_TRACE(click.radio);
        Child<QRadioButton>(click.radio).click();
        EXPECT_EQ(ScopeType(), click.type);
        EXPECT_EQ(ScopeWidgets(), click.widgets);
    }
}

TEST_F(ScopeTest, AStoredScopeShowsAsItIsAndStartsNoPicking)
{
    // Nothing is queued; the picker is here to record whether a pick was asked for.
    tolv::ScriptedPickerProvider picker;
    struct Stored
    {
        int type;
        Ids picked;
        const char* widgets;
    };
    // The second entry is the telling one: a click on the button with no picked set starts a pick,
    // but showing a stored scope must not. The condition scope is shown without its edit button.
    for (const Stored& stored : {Stored{Scope::Selection, {m_wall1}, "selection: Btn_selection"},
                                 Stored{Scope::Selection, {}, "selection: Btn_selection"},
                                 Stored{Scope::Floor, {}, "floor: Btn_floor"},
                                 Stored{Scope::FlowSection, {}, "flowSection: Btn_flowSection"},
                                 Stored{Scope::Condition, {}, "condition:"}})
    {
        SCOPED_TRACE(stored.type);
        Open(stored.type, stored.picked);
        EXPECT_EQ(ScopeWidgets(), stored.widgets);
        EXPECT_EQ(ScopeType(), stored.type);
        EXPECT_TRUE(m_opDialog->isVisible());
    }
    EXPECT_TRUE(picker.GetPrompts().empty());
}

TEST_F(ScopeTest, TheSelectionRadioButtonWithPickedElementsOnlySetsTheType)
{
    tolv::ScriptedPickerProvider picker;
    // A set kept from before while the scope is Floor. Since it is not empty, the click only
    // switches the scope.
    Open(Scope::Floor, {m_wall1});
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(ScopeType(), Scope::Selection);
    EXPECT_EQ(ScopeWidgets(), "selection: Btn_selection");
    EXPECT_TRUE(picker.GetPrompts().empty());
    EXPECT_TRUE(m_opDialog->isVisible());
}

TEST_F(ScopeTest, TheSelectionScopeWithoutCategoriesKeepsButtonsAndTypeInAgreement)
{
    tolv::ScriptedPickerProvider picker;
    Open(Scope::Floor, {}, false);
    m_dialogs.QueueMessageBoxAnswer(1);
    // Qt checks a radio button on the click before the dialog can object, so the refusal has to
    // check radioButton_floor again and not just keep the type.
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(ScopeType(), Scope::Floor);
    EXPECT_EQ(ScopeWidgets(), "floor: Btn_floor");
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"没有选择类别，请先选择类别！"});
    EXPECT_TRUE(picker.GetPrompts().empty());
}

// --- picking ---

TEST_F(ScopeTest, AnEmptyPickPromptsAndPicksAgainThenTheTwoElementsAreWrittenAndTheDialogReopens)
{
    // Takes the place of the command that reopens the configuration, so its run is noted and no
    // second dialog opens.
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    tolv::ScriptedPickerProvider picker;
    picker.QueueOutcome(InteractivePicker::Finished, {});
    // Handed over in the order picked, wall 2 first; builder and template must keep that order.
    picker.QueueOutcome(InteractivePicker::Finished, {m_wall2, m_wall1});
    Open();
    std::vector<QString> prompts;
    // A finished pick with nothing in it brings a prompt, and OK there starts the second pick;
    // both happen within the click below.
    AnswerPrompt("okButton", prompts);
    Child<QRadioButton>("radioButton_selection").click();

    EXPECT_EQ(picker.GetPrompts(), (std::vector<std::wstring>{L"请选择模型", L"请选择模型"}));
    EXPECT_EQ(prompts, std::vector<QString>{QString::fromUtf8("您未选中任何构件，请先选中构件")});
    EXPECT_EQ(Picked(), (Ids{m_wall2, m_wall1}));
    EXPECT_EQ(ScopeType(), Scope::Selection);
    EXPECT_FALSE(m_opDialog->isVisible());
    // Accepted without OK being clicked: the finished pick closes the dialog by itself.
    EXPECT_EQ(m_opDialog->result(), QDialog::Accepted);
    ASSERT_NE(WrittenTemplate(), nullptr);
    EXPECT_EQ(WrittenTemplate()->GetStatisticalScopeType(), Scope::Selection);
    EXPECT_EQ(WrittenTemplate()->GetSelectedElementIds(), (Ids{m_wall2, m_wall1}));
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(reopen.Runs(), (std::vector<CommandRecorder::Run>{
                                 {m_pBuilder->GetDetailListTemplateId(), tolv::ElementId::InvalidID}}));
}

TEST_F(ScopeTest, OnlyElementsOfTheChosenCategoriesCanBePicked)
{
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    StepPicker picker;
    std::vector<bool> allowed;
    picker.Queue(
        [&](tolv::IPickFilter* pFilter)
        {
            // An element of the chosen category, one of another, and an id that belongs to
            // nothing.
            for (const tolv::ElementId& id : {m_wall1, m_column, tolv::ElementId(987654)})
                allowed.push_back(pFilter->AllowElement(id));
            // The step returns the column although the filter refuses it. The dialog has to filter
            // the result once more, which leaves the two walls.
            return tolv::IPickerProvider::Outcome{InteractivePicker::Finished, {m_column, m_wall1, m_wall2}};
        });
    Open();
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(allowed, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Picked(), (Ids{m_wall1, m_wall2}));
}

// The filter answers alike for an element and for a node of it, as the host's picker may ask
// either: only a chosen category passes, not another sub-category of the same top category.
TEST_F(ScopeTest, TheFilterAdmitsAnElementOrItsNodeOnlyOfAChosenCategory)
{
    const tolv::ElementId otherWall =
        m_document.AddInstance(S::BICU_WALL_UNCATEGORY, tolv::ElementId::InvalidID, {});
    const struct
    {
        const char* name;
        tolv::ElementId id;
        bool admitted;
    } cases[] = {{"a chosen shear wall", m_wall1, true},
                 {"a column", m_column, false},
                 {"an uncategorised wall", otherWall, false},
                 {"an id no element has", tolv::ElementId(987654), false}};
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    StepPicker picker;
    picker.Queue(
        [&](tolv::IPickFilter* pFilter)
        {
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.name);
                EXPECT_EQ(pFilter->AllowElement(c.id), c.admitted);
                // The node reference is made from the element's own id, so both questions are
                // about the same element.
                EXPECT_EQ(pFilter->AllowGraphicsNode(*tolv::IGraphicsNodeReference::Create(c.id)),
                          c.admitted);
            }
            return tolv::IPickerProvider::Outcome{InteractivePicker::Finished, {m_wall1}};
        });
    Open();
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(Picked(), Ids{m_wall1});
}

// While picking, exactly the host's output, tool bar, property and model-view panels, its
// ribbons and its model views but the UI view are locked, each once.
TEST_F(ScopeTest, PickingLocksThePanelsTheRibbonsAndTheModelViewsOnce)
{
    // depths follows this order, so the 0 expected in fourth place is the status bar, the one part
    // here left unlocked.
    const int parts[] = {ox::OxUiPanelType_ModelView,
                         ox::OxUiPanelType_Property,
                         ox::OxUiPanelType_Output,
                         ox::OxUiPanelType_StatusBar,
                         ox::OxUiPanelType_ToolBar,
                         ox::OxUiLockRegistry::kRibbons,
                         ox::OxUiLockRegistry::kModelViewsExceptUiView};
    std::vector<int> depths;
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    StepPicker picker;
    picker.Queue(
        [&](tolv::IPickFilter*)
        {
            // Read inside the step, as the locks are held only while picking.
            for (int part : parts)
                depths.push_back(ox::OxUiLockRegistry::Get()->GetLockDepth(part));
            return tolv::IPickerProvider::Outcome{InteractivePicker::Finished, {m_wall1}};
        });
    Open();
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(depths, (std::vector<int>{1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(LockDepth(), 0);
}

TEST_F(ScopeTest, ACancelledPickResumedInThePromptPicksAgain)
{
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    StepPicker picker;
    std::vector<int> depths;
    // Makes a step that notes the lock depth and then gives this result. ids and outcome are
    // copied, as the step runs after pick has returned; depths is shared by all steps.
    const auto pick = [&](Ids ids, int outcome)
    {
        return [&depths, ids, outcome](tolv::IPickFilter*)
        {
            depths.push_back(LockDepth());
            return tolv::IPickerProvider::Outcome{outcome, ids};
        };
    };
    picker.Queue(pick({}, InteractivePicker::Cancelled));
    picker.Queue(pick({m_wall1}, InteractivePicker::Finished));
    Open();
    std::vector<QString> prompts;
    // okButton in this prompt goes back to picking; cancelButton, in the next test, gives up.
    AnswerPrompt("okButton", prompts);
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(prompts, std::vector<QString>{QString::fromUtf8("取消将无法完成选择集选择，确认返回？")});
    EXPECT_EQ(Picked(), Ids{m_wall1});
    // Locked while picking, the same locks for every pass.
    ASSERT_EQ(depths.size(), 2u);
    EXPECT_GT(depths[0], 0);
    // A second pass that locked again without releasing would show a greater depth here.
    EXPECT_EQ(depths[1], depths[0]);
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(reopen.Runs().size(), 1u);
}

TEST_F(ScopeTest, ACancelledPickStoppedInThePromptKeepsTheScopeAndStillReopens)
{
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    tolv::ScriptedPickerProvider picker;
    picker.QueueOutcome(InteractivePicker::Cancelled, {});
    Open(Scope::Floor, {m_wall2});
    // Only switches the scope, as a picked set is there; the pick starts at Btn_selection below.
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(ScopeType(), Scope::Selection);
    // The first question, whether to choose again, is a message box; the prompt about giving up
    // comes after the cancelled pick.
    m_dialogs.QueueMessageBoxAnswer(tolv::UiCommonDialog::Yes);
    std::vector<QString> prompts;
    AnswerPrompt("cancelButton", prompts);
    Child<QPushButton>("Btn_selection").click();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"是否需要重新选择？"});
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(Picked(), Ids{m_wall2});
    EXPECT_EQ(ScopeType(), Scope::Selection);
    // Giving up still writes the template, with the former set, and sends the command to reopen.
    ASSERT_NE(WrittenTemplate(), nullptr);
    EXPECT_EQ(WrittenTemplate()->GetSelectedElementIds(), Ids{m_wall2});
    CommandRecorder::RunPendingCommands();
    EXPECT_EQ(reopen.Runs().size(), 1u);
}

TEST_F(ScopeTest, TheSelectionButtonAsksBeforeReplacingAPickedSet)
{
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    tolv::ScriptedPickerProvider picker;
    // Answers that are not Yes must leave the set, the dialog and the picker alone.
    for (int answer : {0, 4, 8})
    {
        SCOPED_TRACE(answer);
        Open(Scope::Selection, {m_wall1});
        m_dialogs.QueueMessageBoxAnswer(answer);
        Child<QPushButton>("Btn_selection").click();
        EXPECT_TRUE(m_opDialog->isVisible());
        EXPECT_EQ(Picked(), Ids{m_wall1});
    }
    EXPECT_TRUE(picker.GetPrompts().empty());
    picker.QueueOutcome(InteractivePicker::Finished, {m_wall2});
    m_dialogs.QueueMessageBoxAnswer(tolv::UiCommonDialog::Yes);
    // Uses the dialog left open by the last pass. The three refusals wrote no template, so the
    // count ends at one.
    Child<QPushButton>("Btn_selection").click();
    EXPECT_EQ(Picked(), Ids{m_wall2});
    EXPECT_EQ(TemplateCount(m_document.Get()), 1u);
}

TEST_F(ScopeTest, TheSelectionButtonWithoutCategoriesOnlyWarns)
{
    tolv::ScriptedPickerProvider picker;
    // The scope is Selection already, so only the missing category stands in the way; it is
    // reported without a pick.
    Open(Scope::Selection, {}, false);
    m_dialogs.QueueMessageBoxAnswer(1);
    Child<QPushButton>("Btn_selection").click();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"没有选择类别，请先选择类别！"});
    EXPECT_TRUE(picker.GetPrompts().empty());
    EXPECT_TRUE(m_opDialog->isVisible());
}

TEST_F(ScopeTest, AnInvalidNameStopsPickingWithOksMessage)
{
    tolv::ScriptedPickerProvider picker;
    Open();
    Child<QLineEdit>("lineEdit_name").setText(QString::fromUtf8("  "));
    m_dialogs.QueueMessageBoxAnswer(1);
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"明细表名称不能为空。"});
    EXPECT_TRUE(picker.GetPrompts().empty());
    EXPECT_TRUE(m_opDialog->isVisible());
    // The refused click must also put the radio button back.
    EXPECT_EQ(ScopeWidgets(), "project:");
    EXPECT_EQ(TemplateCount(m_document.Get()), 0u);

    // A valid name is trimmed before the template is written.
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    picker.QueueOutcome(InteractivePicker::Finished, {m_wall1});
    // The same dialog goes on, with one blank on either side of the name for trimming.
    Child<QLineEdit>("lineEdit_name").setText(QString::fromUtf8(" 选择集表 "));
    Child<QRadioButton>("radioButton_selection").click();
    ASSERT_NE(WrittenTemplate(), nullptr);
    EXPECT_EQ(WrittenTemplate()->GetName(), L"选择集表");
}

TEST_F(ScopeTest, ADocumentClosedWhilePickingReleasesTheLocksAndWritesNothing)
{
    CommandRecorder reopen(L"oxCreateDetailListConfigDialog");
    StepPicker picker;
    picker.Queue(
        [this](tolv::IPickFilter*)
        {
            EXPECT_GT(LockDepth(), 0);
            // Closes the document in the middle of the pick, while the dialog's own click handler
            // is still waiting for the outcome.
            tolv::IDocumentManager::Get()->CloseDocument(m_document.Get());
            // A cancelled pick otherwise brings a prompt. No answer is set up here, so the dialog
            // has to notice the closed document first.
            return tolv::IPickerProvider::Outcome{InteractivePicker::Cancelled, {}};
        });
    Open();
    Child<QRadioButton>("radioButton_selection").click();
    EXPECT_EQ(LockDepth(), 0);
    CommandRecorder::RunPendingCommands();
    EXPECT_TRUE(reopen.Runs().empty());
    // Destroying the dialog here makes its teardown without an open document part of the test.
    m_opDialog.reset();
}

// --- the reopened dialog ---

TEST_F(ScopeTest, TheReopenedDialogShowsThePickAndItsCancelLeavesNoTemplateOfANewList)
{
    // The real command this time, because the dialog has to come back.
    ASSERT_TRUE(tolv::ICommandManager::Get()->RegisterCommand(
        L"Test", tolv::MakeOwner<ox::OxCreateDetailListConfigDialogCmdBase>()));
    tolv::ScriptedPickerProvider picker;
    // Cancel goes first, since it leaves 0 templates. After OK one would remain, and the count of
    // 1 in the next pass would fail.
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        picker.QueueOutcome(InteractivePicker::Finished, {m_wall1});
        Open();
        Child<QRadioButton>("radioButton_selection").click();
        ASSERT_EQ(TemplateCount(m_document.Get()), 1u);
        // Stays empty if no dialog opens, so the comparison below fails in that case as well.
        std::string reopened;
        oxtest::WhenModalShown(
            [&](QWidget* pDialog)
            {
                reopened = pDialog->findChild<QRadioButton*>("radioButton_selection")->isChecked() &&
                                   !pDialog->findChild<QPushButton*>("Btn_selection")->isHidden()
                               ? "selection shown"
                               : "scope lost";
                pDialog->findChild<QPushButton*>(ok ? "okButton" : "cancelButton")->click();
            });
        // A new recorder for each pass, so the count starts from 0.
        CommandRecorder display(L"oxCreateDetailListDisplayDialog");
        CommandRecorder::RunPendingCommands();
        EXPECT_EQ(reopened, "selection shown");
        EXPECT_EQ(TemplateCount(m_document.Get()), ok ? 1u : 0u);
        EXPECT_EQ(display.Runs().size(), ok ? 1u : 0u);
    }
    tolv::ICommandManager::Get()->UnregisterCommand(L"oxCreateDetailListConfigDialog");
}

} // namespace
