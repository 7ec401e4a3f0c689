/*
 * Contract between a command and its runner: const queries tell its state and what it wants done
 * before a run, and ExecuteCommand does the work.
 */
#pragma once

#include "CommandParameters.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>

namespace tolv
{

class IAction;

class TOLV_PLATFORM_EXPORT ICommand
{
public:
    virtual ~ICommand();
    // Returned by reference, so an implementation must keep the string alive rather than build it
    // in the call.
    virtual const std::wstring& GetCommandId() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsVisible() const = 0;
    // Runs the command; an empty result when it leaves no action running.
    virtual OwnerPtr<IAction> ExecuteCommand(const CommandParameters& parameters) = 0;
    virtual bool HasCommandData() const = 0;
    virtual bool ShouldPopExistingActionsBeforeExecution() const = 0;
    virtual bool ShouldClearSelectionBeforeExecution() const = 0;
    virtual bool ShouldClearNotificationMessagesBeforeExecution() const = 0;
    virtual bool ShouldEnableTransactionBackupBeforeExecution() const = 0;
};

} // namespace tolv
