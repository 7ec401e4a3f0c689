/*
 * Registers a command that appends the ids found in its parameters to the recorder's list of runs.
 * The command keeps a reference to that list, so it must be unregistered before the recorder is
 * gone.
 */
#include "CommandRecorder.h"

#include "IAction.h"
#include "ICommandManager.h"
#include "OxUiTable.h"
#include "UI/Command/OxDetailListCommandUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

class CommandRecorder::Command : public tolv::CommandBase
{
public:
    Command(const std::wstring& commandId, std::vector<Run>& runs)
        : tolv::CommandBase(commandId), m_runs(runs)
    {
    }

    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override
    {
        m_runs.push_back(
            {ox::DetailListCommandUtils::GetElementIdParameter(parameters, ox::DetailListTemplateIdParameter),
             ox::DetailListCommandUtils::GetElementIdParameter(parameters, ox::DetailListTableIdParameter)});
        return nullptr;
    }

private:
    std::vector<Run>& m_runs;
};

CommandRecorder::CommandRecorder(const std::wstring& commandId) : m_commandId(commandId)
{
    EXPECT_TRUE(
        tolv::ICommandManager::Get()->RegisterCommand(L"Test", tolv::MakeOwner<Command>(commandId, m_runs)));
}

CommandRecorder::~CommandRecorder()
{
    // Commands still queued have to run while their id is registered and the list they write to
    // exists.
    RunPendingCommands();
    tolv::ICommandManager::Get()->UnregisterCommand(m_commandId);
}

void CommandRecorder::RunPendingCommands()
{
    QElapsedTimer timer;
    timer.start();
    // The limit of 5000 ms keeps a command that never leaves the queue from hanging the test run.
    while (tolv::ICommandManager::Get()->GetPendingCommandCount() > 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
}
