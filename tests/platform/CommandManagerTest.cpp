/*
 * Checks how the command manager registers, queues and runs commands. SendCommand only queues; the
 * command runs later, when the Qt event loop is processed. The commands here write their begin and
 * end into one shared trace, and the tests compare that trace after RunEventLoopUntilIdle has
 * emptied the queue. The fixture registers "first", which sends "second" while it runs, and
 * "second", which sends nothing.
 */
#include "CommandBase.h"
#include "DebugMessageMgr.h"
#include "IAction.h"
#include "ICommandManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tolv;

namespace
{
std::vector<std::wstring>& Trace()
{
    // Shared by all commands and tests of the process, so SetUp has to clear it.
    static std::vector<std::wstring> trace;
    return trace;
}

// Records that it ran, and may send another command while it runs.
class TraceCommand : public CommandBase
{
public:
    TraceCommand(const std::wstring& id, std::wstring sends = {}) : CommandBase(id), m_sends(std::move(sends))
    {
    }
    bool IsEnabled() const override { return m_enabled; }
    // Writes "begin", sends the follow-up command if there is one, then writes "end". If sending
    // ran the command on the spot, its entries would land between these two. The table id is added
    // when given: "second" sent with 7 records "second begin 7".
    OwnerPtr<IAction> ExecuteCommand(const CommandParameters& parameters) override
    {
        const auto found = parameters.find(L"DetailListTableId");
        Trace().push_back(
            GetCommandId() + L" begin" +
            (found == parameters.end() ? L"" : L" " + std::to_wstring(found->second.AsInt64())));
        if (!m_sends.empty())
            ICommandManager::Get()->SendCommand(m_sends, CommandParameters{{L"DetailListTableId", 7}});
        Trace().push_back(GetCommandId() + L" end");
        return nullptr;
    }
    bool m_enabled = true;

private:
    std::wstring m_sends;
};

// The count is read again after each round, so a command sent by a running command is waited for
// too. The limit of 5 seconds keeps a queue that never empties from hanging the test run.
void RunEventLoopUntilIdle()
{
    QElapsedTimer timer;
    timer.start();
    while (ICommandManager::Get()->GetPendingCommandCount() > 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
}

class CommandManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Trace().clear();
        ICommandManager* manager = ICommandManager::Get();
        ASSERT_TRUE(manager->RegisterCommand(L"Test", MakeOwner<TraceCommand>(L"first", L"second")));
        ASSERT_TRUE(manager->RegisterCommand(L"Test", MakeOwner<TraceCommand>(L"second")));
    }
    void TearDown() override
    {
        // Empties the queue while the commands are still registered, so nothing left over reaches
        // the next test. The results of UnregisterCommand are ignored because a test may already
        // have removed a command.
        RunEventLoopUntilIdle();
        ICommandManager::Get()->UnregisterCommand(L"first");
        ICommandManager::Get()->UnregisterCommand(L"second");
    }
};
} // namespace

TEST_F(CommandManagerTest, SentCommandRunsAfterTheSenderReturned)
{
    EXPECT_TRUE(ICommandManager::Get()->SendCommand(L"first", true));
    EXPECT_TRUE(Trace().empty());
    RunEventLoopUntilIdle();
    const std::vector<std::wstring> expected = {L"first begin", L"first end", L"second begin 7",
                                                L"second end"};
    EXPECT_EQ(Trace(), expected);
}

TEST_F(CommandManagerTest, RegistrationOwnsCommandsByIdInOrder)
{
    ICommandManager* manager = ICommandManager::Get();
    EXPECT_FALSE(manager->RegisterCommand(L"Test", MakeOwner<TraceCommand>(L"first")));
    EXPECT_FALSE(manager->RegisterCommand(L"Test", OwnerPtr<ICommand>()));
    const std::vector<std::wstring> ids = manager->GetCommandIds();
    // The manager is shared by the process and may hold other commands, so only the last two ids
    // are compared.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[ids.size() - 2], L"first");
    EXPECT_EQ(ids.back(), L"second");
    EXPECT_EQ(manager->GetModuleName(L"second"), L"Test");
    EXPECT_TRUE(manager->UnregisterCommand(L"second"));
    EXPECT_FALSE(manager->UnregisterCommand(L"second"));
    EXPECT_EQ(manager->GetCommand(L"second"), nullptr);
}

TEST_F(CommandManagerTest, CommandGoneOrDisabledByTheTimeItRunsIsSkippedWithWarning)
{
    // Drops warnings of earlier tests, so that the count below covers just the two skipped
    // commands.
    DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings();
    ICommandManager* manager = ICommandManager::Get();
    // Both commands can be run when they are sent and stop being so before the event loop turns:
    // "second" is unregistered, "first" is disabled. The check therefore has to happen at the time
    // of running.
    manager->SendCommand(L"second");
    manager->UnregisterCommand(L"second");
    static_cast<TraceCommand*>(manager->GetCommand(L"first"))->m_enabled = false;
    manager->SendCommand(L"first", CommandParameters{});
    RunEventLoopUntilIdle();
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(DebugMessageMgr::GetDebugMessageMgr()->GetWarnings().size(), 2u);
    // An id unknown at the time of sending is refused at once, unlike one that disappears while
    // queued.
    EXPECT_FALSE(manager->SendCommand(L"never registered"));
}
