#pragma once

#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"

namespace ox
{

// "OxCreatCivilConstructionDetailListCommand": the create dialog on a new list of the concrete quantities of
// the structure and the foundations, by storey, strength grade and category.
class OxCreateCivilConstructionDetailListCmd : public OxCreateDetailListConfigDialogCmdBase
{
public:
    OxCreateCivilConstructionDetailListCmd();

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }

protected:
    void CustomizeTemplateBuilder(OxDetailListTemplateBuilder* pTemplateBuilder) override;
    bool LogCommandUsage() override;
};

} // namespace ox
