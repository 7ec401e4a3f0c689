#pragma once

#include "ICommand.h"

namespace tolv
{

// ICommand with the platform's defaults: enabled, visible, no command data, existing
// actions popped, selection kept, notifications cleared, no transaction backup.
class TOLV_PLATFORM_EXPORT CommandBase : public ICommand
{
public:
    explicit CommandBase(const std::wstring& commandId);

    const std::wstring& GetCommandId() const override { return m_commandId; }
    bool IsEnabled() const override { return true; }
    bool IsVisible() const override { return true; }
    bool HasCommandData() const override { return false; }
    bool ShouldPopExistingActionsBeforeExecution() const override { return true; }
    bool ShouldClearSelectionBeforeExecution() const override { return false; }
    bool ShouldClearNotificationMessagesBeforeExecution() const override { return true; }
    bool ShouldEnableTransactionBackupBeforeExecution() const override { return false; }

private:
    std::wstring m_commandId;
};

} // namespace tolv
