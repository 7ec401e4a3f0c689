/*
 * Records that the command was used and then passes the work on to another command, sent by name
 * through the command manager. It creates no list and returns no action itself.
 */
#include "OxCreateCustomizeDetailListCommand.h"

#include "CmdStatusUtils.h"
#include "IAction.h"
#include "ICommandManager.h"
#include "OxUiDebugWarn.h"
#include "PexClientUtil.h"

namespace ox
{

OxCreateCustomizeDetailListCommand::OxCreateCustomizeDetailListCommand()
    : RilpCommandBase(L"OxCreatCustomizeDetailListCommand", false)
{
}

bool OxCreateCustomizeDetailListCommand::IsEnabled() const
{
    return RilpCommandBase::IsEnabled() && CmdStatusUtils::IsInProjectEnvironment() &&
           !CmdStatusUtils::IsInEditMode();
}

tolv::OwnerPtr<tolv::IAction>
OxCreateCustomizeDetailListCommand::ExecuteCommand(const tolv::CommandParameters&)
{
    // Comes before the manager is looked up, so the use is recorded even when nothing can be sent.
    pex::PexClientUtil::InsertAnotherActionAndLog(L"OxLogGeneralDerailListCmd", L"noGroup", true, {}, {});
    tolv::ICommandManager* pCommandManager = tolv::ICommandManager::Get();
    if (!pCommandManager)
    {
        OX_UI_WARN(L"ICommandManager为空");
        return nullptr;
    }
    // Without parameters the configuration dialog opens on a new detail list.
    pCommandManager->SendCommand(L"oxCreateDetailListConfigDialog");
    return nullptr;
}

} // namespace ox
