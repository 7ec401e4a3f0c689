#pragma once

#include "RilpCommandBase.h"

namespace ox
{

// "oxExportDetailList": writes the detail-list table selected in the model-view panel (the
// first one, when several are selected) to an ".xls" file the user chooses.
class OxExportDetailListCmd : public RilpCommandBase
{
public:
    OxExportDetailListCmd();

    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
};

} // namespace ox
