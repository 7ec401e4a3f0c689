/*
 * Keeps the registered commands and runs them, either directly through ExecuteCommand or later
 * through the event loop. The SendCommand overloads all go through Queue, which appends an entry
 * and schedules one timer call; that call takes the oldest entry and hands it to ExecuteCommand.
 * Commands are looked up by id again when they run, since they may have been unregistered or
 * disabled since they were sent.
 */
#include "CommandManager.h"

#include "DebugMessageMgr.h"
#include "IAction.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace tolv
{

CommandManager* CommandManager::Instance()
{
    static CommandManager manager;
    return &manager;
}

// The interface's accessor lives here so that callers need not know the concrete class.
ICommandManager* ICommandManager::Get()
{
    return CommandManager::Instance();
}

// The pointer leads into m_commands and is good only until a command is registered or
// unregistered.
const CommandManager::Registered* CommandManager::Find(const std::wstring& commandId) const
{
    for (const Registered& registered : m_commands)
        if (registered.command->GetCommandId() == commandId)
            return &registered;
    return nullptr;
}

// Takes ownership even when it refuses: a command without an id, or with one already in use, is
// destroyed on return. Ids therefore stay unique, which Find relies on.
bool CommandManager::RegisterCommand(const std::wstring& moduleName, OwnerPtr<ICommand> command)
{
    if (!command || command->GetCommandId().empty())
    {
        TOLV_DEBUG_WARN(L"no command or no command id", L"platform", L"");
        return false;
    }
    if (Find(command->GetCommandId()))
    {
        TOLV_DEBUG_WARN(L"command registered twice: " + command->GetCommandId(), L"platform", L"");
        return false;
    }
    m_commands.push_back(Registered{moduleName, std::move(command)});
    return true;
}

bool CommandManager::UnregisterCommand(const std::wstring& commandId)
{
    const auto found = std::find_if(m_commands.begin(), m_commands.end(),
                                    [&commandId](const Registered& registered)
                                    { return registered.command->GetCommandId() == commandId; });
    if (found == m_commands.end())
        return false;
    // Taken out before it is destroyed, so its destructor sees the list without it.
    OwnerPtr<ICommand> command = std::move(found->command);
    m_commands.erase(found);
    return true;
}

bool CommandManager::SendCommand(const std::wstring& commandId)
{
    return Queue(commandId, CommandParameters());
}

// The flag makes no difference here; the command is queued without parameters as in the overload
// above.
bool CommandManager::SendCommand(const std::wstring& commandId, bool)
{
    return Queue(commandId, CommandParameters());
}

bool CommandManager::SendCommand(const std::wstring& commandId, const CommandParameters& parameters)
{
    return Queue(commandId, parameters);
}

// True means that the command was accepted, not that it ran successfully. Whether it is enabled is
// checked only at execution.
bool CommandManager::Queue(const std::wstring& commandId, const CommandParameters& parameters)
{
    if (!Find(commandId))
    {
        TOLV_DEBUG_WARN(L"unknown command sent: " + commandId, L"platform", L"");
        return false;
    }
    m_pending.push_back(Pending{commandId, parameters});
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
    {
        TOLV_DEBUG_WARN(L"no event loop; command runs at once: " + commandId, L"platform", L"");
        RunNextPending();
        return true;
    }
    // One timer call per entry keeps the sending order: after A and B are sent, the first call
    // runs A and the second runs B. The application as context object drops the call if it is
    // destroyed first.
    QTimer::singleShot(0, application, [this] { RunNextPending(); });
    return true;
}

void CommandManager::RunNextPending()
{
    if (m_pending.empty())
        return;
    // The entry leaves the queue before it runs, so a command that sends others or spins an event
    // loop cannot start the same entry again.
    Pending next = std::move(m_pending.front());
    m_pending.pop_front();
    ExecuteCommand(next.commandId, next.parameters);
}

// Runs the command at once, ahead of anything still queued. True means only that the command was
// found, enabled and called.
bool CommandManager::ExecuteCommand(const std::wstring& commandId, const CommandParameters& parameters)
{
    const Registered* registered = Find(commandId);
    if (!registered)
    {
        TOLV_DEBUG_WARN(L"command is no longer registered: " + commandId, L"platform", L"");
        return false;
    }
    if (!registered->command->IsEnabled())
    {
        TOLV_DEBUG_WARN(L"command is disabled: " + commandId, L"platform", L"");
        return false;
    }
    // The action of a command that leaves one running ends here: the stand-in runs no actions.
    OwnerPtr<IAction> action = registered->command->ExecuteCommand(parameters);
    return true;
}

// The manager keeps ownership; the pointer ends with the command's registration.
ICommand* CommandManager::GetCommand(const std::wstring& commandId) const
{
    const Registered* registered = Find(commandId);
    return registered ? registered->command.get() : nullptr;
}

std::vector<std::wstring> CommandManager::GetCommandIds() const
{
    std::vector<std::wstring> ids;
    for (const Registered& registered : m_commands)
        ids.push_back(registered.command->GetCommandId());
    return ids;
}

std::wstring CommandManager::GetModuleName(const std::wstring& commandId) const
{
    const Registered* registered = Find(commandId);
    return registered ? registered->moduleName : std::wstring();
}

} // namespace tolv
