#pragma once

#include "IDocumentEventHandler.h"

namespace ox
{

// The module's single document-event handler: for each project document opened or activated it
// installs the upkeep of statistical parameters (OxDetailListElementsChangeEventHandler).
class OxDetailListDocumentEventHandler : public tolv::IDocumentEventHandler
{
public:
    // Created on the first call, when it adds itself to the document manager's event.
    static OxDetailListDocumentEventHandler* Get();

    ~OxDetailListDocumentEventHandler() override;

    void On(tolv::IDocumentEventArgs* pArgs) override;

    // Hands the statistics library's parameter order to the host's parameter groups filter.
    void SetParameterOrderIndex();

private:
    OxDetailListDocumentEventHandler();
};

} // namespace ox
