#pragma once

#include "RilpCommandBase.h"
#include "UI/Command/OxFixedDetailListDefinition.h"

namespace ox
{

// A command that writes a complete detail list, template and table, in one transaction and
// shows it in the table viewer, without the configuration dialog.
class OxCreateFixedDetailListCmdBase : public RilpCommandBase
{
public:
    OxCreateFixedDetailListCmdBase(const std::wstring& commandId, OxFixedDetailListDefinition definition);

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }
    bool ShouldClearSelectionBeforeExecution() const override { return true; }
    // Ignores the parameters.
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;

private:
    OxFixedDetailListDefinition m_definition;
};

} // namespace ox
