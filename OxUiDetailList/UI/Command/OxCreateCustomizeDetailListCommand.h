#pragma once

#include "RilpCommandBase.h"

namespace ox
{

// "OxCreatCustomizeDetailListCommand": a new detail list from scratch, through the
// configuration command.
class OxCreateCustomizeDetailListCommand : public RilpCommandBase
{
public:
    OxCreateCustomizeDetailListCommand();

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
    bool ShouldClearSelectionBeforeExecution() const override { return true; }
};

} // namespace ox
