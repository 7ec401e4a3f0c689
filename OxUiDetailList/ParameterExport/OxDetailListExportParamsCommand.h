#pragma once

#include "OxDetailListCategoryInfo.h"
#include "RilpCommandBase.h"

#include <vector>

namespace ox
{

// "OxDetailListExportParams": writes every category of the catalogue with the parameters of
// the current document's elements to an XML file the user chooses.
class OxDetailListExportParamsCommand : public RilpCommandBase
{
public:
    OxDetailListExportParamsCommand();

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }
    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
    bool ShouldClearSelectionBeforeExecution() const override { return true; }

    // Asks for the file and writes the categories to it (all of them for an empty list); a
    // failed export is shown to the user with its reason.
    static void ExportToChosenFile(tolv::IDocument* pDoc,
                                   const std::vector<OxDetailListCategoryInfo>& categories);
};

} // namespace ox
