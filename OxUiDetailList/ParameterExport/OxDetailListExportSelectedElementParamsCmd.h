#pragma once

#include "RilpCommandBase.h"

namespace ox
{

// "OxDetailListExportSelectedElementParams": writes the categories of the selected elements
// with their parameters to an XML file the user chooses; with nothing selected, every
// category of the catalogue. The selection is kept for it.
class OxDetailListExportSelectedElementParamsCmd : public RilpCommandBase
{
public:
    OxDetailListExportSelectedElementParamsCmd();

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
    bool ShouldClearSelectionBeforeExecution() const override { return false; }
};

} // namespace ox
