#pragma once

#include "RilpCommandBase.h"

namespace ox
{

// "oxCreateDetailListDisplayDialog": makes the table of a freshly written template, or renames
// and regenerates an existing one after its template, and shows it in the table viewer. The
// parameters "DetailListTemplateId" and (for an existing list) "DetailListTableId" name them.
class OxCreateDetailListDisplayDialogCmd : public RilpCommandBase
{
public:
    OxCreateDetailListDisplayDialogCmd();

    // The create dialog hands over to it in any state of the application.
    bool IsEnabled() const override { return true; }
    bool IsVisible() const override { return true; }
    bool ShouldClearSelectionBeforeExecution() const override { return true; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
};

} // namespace ox
