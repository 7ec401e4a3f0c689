#pragma once

#include "ICommand.h"
#include "ICommandManager.h"
#include "OwnerPtr.h"
#include "OxUiDebugWarn.h"

#include <string>
#include <utility>

namespace ox
{

// Registers one command of the module with the host's command manager while the library loads
// and unregisters it by its identifier when the library unloads. The manager owns the command.
template <typename Command> class CommandRegistrar
{
public:
    explicit CommandRegistrar(const std::wstring& moduleName)
    {
        tolv::OwnerPtr<Command> opCommand(new Command());
        const std::wstring commandId = opCommand->GetCommandId();
        tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
        if (!pCommandManager)
        {
            OX_UI_WARN(L"ICommandManager为空，命令未注册: " + commandId);
            return;
        }
        // An id taken by someone else stays theirs: it is not ours to unregister later.
        if (pCommandManager->RegisterCommand(moduleName,
                                             tolv::OwnerPtr<tolv::ICommand>(std::move(opCommand))))
            m_commandId = commandId;
        else
            OX_UI_WARN(L"命令注册失败: " + commandId);
    }

    ~CommandRegistrar()
    {
        if (m_commandId.empty())
            return;
        tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
        if (!pCommandManager)
        {
            OX_UI_WARN(L"ICommandManager为空，命令未注销: " + m_commandId);
            return;
        }
        pCommandManager->UnregisterCommand(m_commandId);
    }

    CommandRegistrar(const CommandRegistrar&) = delete;
    CommandRegistrar& operator=(const CommandRegistrar&) = delete;

private:
    std::wstring m_commandId;
};

} // namespace ox
