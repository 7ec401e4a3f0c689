#pragma once

#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"

namespace ox
{

// "OxCreatDoorAndWindowDetailListCommand": the create dialog on a new list of the doors and windows, counted
// by type and size.
class OxCreateDoorOrWindowDetailListCommand : public OxCreateDetailListConfigDialogCmdBase
{
public:
    OxCreateDoorOrWindowDetailListCommand();

    bool IsVisible() const override { return true; }

protected:
    void CustomizeTemplateBuilder(OxDetailListTemplateBuilder* pTemplateBuilder) override;
    bool LogCommandUsage() override;
};

} // namespace ox
