#pragma once

#include "CommandParameters.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>
#include <vector>

namespace tolv
{

class ICommand;

// Owns the registered commands. SendCommand is queued: the command runs from the Qt event
// loop after the sender has returned, so dialogs that hand over to each other never nest.
// A command is looked up when it runs; one unregistered, unknown or disabled by then is
// skipped with a developer warning.
class TOLV_PLATFORM_EXPORT ICommandManager
{
public:
    virtual ~ICommandManager();

    static ICommandManager* Get();

    // Takes ownership. False (and the command destroyed) when the id is taken or empty.
    virtual bool RegisterCommand(const std::wstring& moduleName, OwnerPtr<ICommand> command) = 0;
    virtual bool UnregisterCommand(const std::wstring& commandId) = 0;

    virtual bool SendCommand(const std::wstring& commandId) = 0;
    // `fromUserInterface` says the user started it (e.g. a menu); it runs the same way.
    virtual bool SendCommand(const std::wstring& commandId, bool fromUserInterface) = 0;
    virtual bool SendCommand(const std::wstring& commandId, const CommandParameters& parameters) = 0;

    // Runs a command at once (the application's menu); false when unknown or disabled.
    virtual bool ExecuteCommand(const std::wstring& commandId, const CommandParameters& parameters) = 0;
    virtual ICommand* GetCommand(const std::wstring& commandId) const = 0;
    // Registered ids in the order of registration.
    virtual std::vector<std::wstring> GetCommandIds() const = 0;
    virtual std::wstring GetModuleName(const std::wstring& commandId) const = 0;
    // Commands sent and not yet run.
    virtual int GetPendingCommandCount() const = 0;
};

} // namespace tolv
