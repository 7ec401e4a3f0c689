#pragma once

#include "IOxModelViewDlgEventArgs.h"
#include "OxLibExport.h"
#include "WeakReferenceable.h"

namespace ox
{

// Told when the user double-clicks an item of the panel's tree.
class OX_LIB_EXPORT IOxModelViewDlgDoubleClickEventHandler : public tolv::WeakReferenceable
{
public:
    virtual void On(IOxModelViewDlgEventArgs* pArgs) = 0;
};

} // namespace ox
