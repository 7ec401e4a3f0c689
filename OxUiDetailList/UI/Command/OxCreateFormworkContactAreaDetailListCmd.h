#pragma once

#include "UI/Command/OxCreateDetailListConfigDialogCmdBase.h"

namespace ox
{

// "OxCreatFormworkContactAreaDetailListCmd": the create dialog on a new list of the formwork contact area of
// the concrete structure, by storey and category.
class OxCreateFormworkContactAreaDetailListCmd : public OxCreateDetailListConfigDialogCmdBase
{
public:
    OxCreateFormworkContactAreaDetailListCmd();

    bool IsEnabled() const override;
    bool IsVisible() const override { return true; }

protected:
    void CustomizeTemplateBuilder(OxDetailListTemplateBuilder* pTemplateBuilder) override;
    bool LogCommandUsage() override;
};

} // namespace ox
