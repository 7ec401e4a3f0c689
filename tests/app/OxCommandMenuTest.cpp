/*
 * Checks how a menu built from the command manager's registered commands reflects them: their
 * visibility, their enabled state, what a trigger does, and the placeholder left when no command
 * remains. SetUp registers two commands with the global manager; TearDown unregisters them and
 * switches the editing mode off, so that nothing leaks into the next test. The tests rebuild the
 * menu, look an action up by command id and compare it with the command's own answers. Runs are
 * counted through a pointer into the fixture.
 */
#include "OxCommandMenu.h"
#include "CmdStatusUtils.h"
#include "CommandBase.h"
#include "CurrentDocumentFixture.h"
#include "IAction.h"
#include "ICommandManager.h"
#include "IDocument.h"
#include "IDocumentManager.h"
#include "JournalUtils.h"
#include "RilpCommandBase.h"

#include <QAction>

namespace
{

// Enabled as the module's fixed-template commands are: with an editable project document,
// outside the editing mode.
class ProjectCommand : public ox::RilpCommandBase
{
public:
    // The counter is borrowed: it must outlive the command, which the manager holds until TearDown
    // unregisters it.
    ProjectCommand(const std::wstring& id, int* pRuns) : RilpCommandBase(id, true), m_pRuns(pRuns) {}
    bool IsEnabled() const override
    {
        // The base class's answer comes first; the tests then turn one condition at a time off to
        // see the action follow.
        return RilpCommandBase::IsEnabled() && ox::CmdStatusUtils::IsInProjectEnvironment() &&
               !ox::CmdStatusUtils::IsInEditMode();
    }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters&) override
    {
        ++*m_pRuns;
        return nullptr;
    }

private:
    int* m_pRuns;
};

class HiddenCommand : public tolv::CommandBase
{
public:
    HiddenCommand() : CommandBase(L"HiddenCommand") {}
    // Hidden, yet still expected to have an action in the menu: the action's visibility carries
    // the answer, not its absence.
    bool IsVisible() const override { return false; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters&) override { return nullptr; }
};

class OxCommandMenuTest : public oxtest::CurrentDocumentFixture
{
protected:
    void SetUp() override
    {
        CurrentDocumentFixture::SetUp();
        // The journal is shared between tests, and two of them compare its whole contents, so
        // entries of an earlier test would fail them.
        tolv::JournalUtils::ClearRecordedCommands();
        tolv::ICommandManager* pManager = tolv::ICommandManager::Get();
        pManager->RegisterCommand(
            L"Test", tolv::OwnerPtr<tolv::ICommand>(new ProjectCommand(L"ProjectCommand", &runs)));
        pManager->RegisterCommand(L"Test", tolv::OwnerPtr<tolv::ICommand>(new HiddenCommand()));
    }
    void TearDown() override
    {
        tolv::ICommandManager::Get()->UnregisterCommand(L"ProjectCommand");
        tolv::ICommandManager::Get()->UnregisterCommand(L"HiddenCommand");
        ox::CmdStatusUtils::SetInEditMode(false);
        CurrentDocumentFixture::TearDown();
    }

    bool IsEnabled(const std::wstring& id)
    {
        // Rebuilding first makes the action reflect the present state. An id without an action
        // counts as disabled, so a false answer alone does not prove that the action exists.
        menu.Rebuild();
        QAction* pAction = menu.FindAction(id);
        return pAction && pAction->isEnabled();
    }

    int runs = 0;
    ox::OxCommandMenu menu{"命令"};
};

} // namespace

TEST_F(OxCommandMenuTest, ListsEveryCommandAsItAnswers)
{
    menu.Rebuild();
    ASSERT_NE(menu.FindAction(L"ProjectCommand"), nullptr);
    ASSERT_NE(menu.FindAction(L"HiddenCommand"), nullptr);
    EXPECT_TRUE(menu.FindAction(L"ProjectCommand")->isVisible());
    EXPECT_FALSE(menu.FindAction(L"HiddenCommand")->isVisible());
}

TEST_F(OxCommandMenuTest, EnabledStateFollowsTheDocumentAndTheEditMode)
{
    EXPECT_TRUE(IsEnabled(L"ProjectCommand"));
    // Each condition is restored before the next is broken, so a disabled action can be blamed on
    // a single cause.
    ox::CmdStatusUtils::SetInEditMode(true);
    EXPECT_FALSE(IsEnabled(L"ProjectCommand"));
    ox::CmdStatusUtils::SetInEditMode(false);
    m_pDoc->SetReadOnly(true);
    EXPECT_FALSE(IsEnabled(L"ProjectCommand"));
    m_pDoc->SetReadOnly(false);
    m_pDoc->SetProjectDocument(false);
    EXPECT_FALSE(IsEnabled(L"ProjectCommand"));
    m_pDoc->SetProjectDocument(true);
    EXPECT_TRUE(IsEnabled(L"ProjectCommand"));
}

TEST_F(OxCommandMenuTest, TriggeringRunsTheCommandAndRecordsItInTheJournal)
{
    menu.Rebuild();
    menu.FindAction(L"ProjectCommand")->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(tolv::JournalUtils::GetRecordedCommandIds(), (std::vector<std::wstring>{L"ProjectCommand"}));
}

TEST_F(OxCommandMenuTest, ACommandDisabledSinceTheMenuWasBuiltDoesNotRun)
{
    menu.Rebuild();
    QAction* pAction = menu.FindAction(L"ProjectCommand");
    // The action was built enabled, and the mode changes without a rebuild. The trigger therefore
    // still arrives, and the command's state has to be asked again at that moment.
    ox::CmdStatusUtils::SetInEditMode(true);
    pAction->trigger();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(tolv::JournalUtils::GetRecordedCommandIds().empty());
}

TEST_F(OxCommandMenuTest, SaysThereIsNoCommandOnlyWhenThereIsNone)
{
    const QString placeholder = QString::fromUtf8("（没有可用的命令）");
    const auto texts = [this]()
    {
        menu.Rebuild();
        QStringList shown;
        for (const QAction* pAction : menu.actions())
            if (!pAction->isSeparator())
                shown << pAction->text();
        return shown;
    };
    EXPECT_FALSE(texts().contains(placeholder));
    // TearDown unregisters these two ids again, so by then they name commands that are already
    // gone.
    tolv::ICommandManager::Get()->UnregisterCommand(L"ProjectCommand");
    tolv::ICommandManager::Get()->UnregisterCommand(L"HiddenCommand");
    EXPECT_EQ(texts(), QStringList{placeholder});
}
