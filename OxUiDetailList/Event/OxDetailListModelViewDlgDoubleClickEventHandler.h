#pragma once

#include "IOxModelViewDlgDoubleClickEventHandler.h"

namespace ox
{

// A double click on a detail-list table of the model-view panel shows the table.
class OxDetailListModelViewDlgDoubleClickEventHandler : public IOxModelViewDlgDoubleClickEventHandler
{
public:
    void On(IOxModelViewDlgEventArgs* pArgs) override;
};

} // namespace ox
