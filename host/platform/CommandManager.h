/*
 * Declares the single command manager of the process, which owns the registered commands and a
 * first-in, first-out queue of sent ones. Sending adds to the queue, and RunNextPending takes one
 * entry off it at a time.
 */
#pragma once

#include "ICommand.h"
#include "ICommandManager.h"

#include <deque>
#include <vector>

namespace tolv
{

class CommandManager final : public ICommandManager
{
public:
    static CommandManager* Instance();

    bool RegisterCommand(const std::wstring& moduleName, OwnerPtr<ICommand> command) override;
    bool UnregisterCommand(const std::wstring& commandId) override;
    bool SendCommand(const std::wstring& commandId) override;
    bool SendCommand(const std::wstring& commandId, bool fromUserInterface) override;
    bool SendCommand(const std::wstring& commandId, const CommandParameters& parameters) override;
    bool ExecuteCommand(const std::wstring& commandId, const CommandParameters& parameters) override;
    ICommand* GetCommand(const std::wstring& commandId) const override;
    std::vector<std::wstring> GetCommandIds() const override;
    std::wstring GetModuleName(const std::wstring& commandId) const override;
    // An entry stops counting just before its command runs, so a running command does not see
    // itself here.
    int GetPendingCommandCount() const override { return static_cast<int>(m_pending.size()); }

private:
    struct Registered
    {
        std::wstring moduleName;
        OwnerPtr<ICommand> command;
    };
    // Holds the id rather than a command pointer, so unregistering a command while it waits leaves
    // nothing dangling.
    struct Pending
    {
        std::wstring commandId;
        CommandParameters parameters;
    };

    // Private, so that Instance() is the only way to a manager.
    CommandManager() = default;
    const Registered* Find(const std::wstring& commandId) const;
    bool Queue(const std::wstring& commandId, const CommandParameters& parameters);
    void RunNextPending();

    // In registration order, which is also the order of GetCommandIds.
    std::vector<Registered> m_commands;
    std::deque<Pending> m_pending;
};

} // namespace tolv
