#pragma once

#include "RilpCommandBase.h"

namespace ox
{

// "oxRemoveDetailList": deletes the detail list, table and template, of the one table
// selected in the model-view panel, once the user has confirmed.
class OxRemoveDetailListCmd : public RilpCommandBase
{
public:
    OxRemoveDetailListCmd();

    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
};

} // namespace ox
