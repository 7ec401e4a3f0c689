#pragma once

#include "RilpCommandBase.h"

#include <string>

namespace ox
{

class OxDetailListTemplateBuilder;

// "oxCreateDetailListConfigDialog": opens the create dialog on a new detail list, or, given the
// parameters "DetailListTemplateId" (and "DetailListTableId"), on an existing one. The preset
// commands derive from it and fill the fresh builder through the two hooks.
class OxCreateDetailListConfigDialogCmdBase : public RilpCommandBase
{
public:
    explicit OxCreateDetailListConfigDialogCmdBase(
        const std::wstring& commandId = L"oxCreateDetailListConfigDialog");

    tolv::OwnerPtr<tolv::IAction> ExecuteCommand(const tolv::CommandParameters& parameters) override;
    bool ShouldClearSelectionBeforeExecution() const override { return true; }

protected:
    // Fills the builder with a preset before the dialog opens; the builder stays the command's.
    virtual void CustomizeTemplateBuilder(OxDetailListTemplateBuilder* pTemplateBuilder);
    // Runs first; the command goes on only when it returns true.
    virtual bool LogCommandUsage();
};

} // namespace ox
