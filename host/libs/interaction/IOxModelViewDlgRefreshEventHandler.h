#pragma once

#include "IOxModelViewDlgEventArgs.h"
#include "OxLibExport.h"
#include "WeakReferenceable.h"

namespace ox
{

// Told each time the model-view panel refreshes its tree.
class OX_LIB_EXPORT IOxModelViewDlgRefreshEventHandler : public tolv::WeakReferenceable
{
public:
    virtual void On(IOxModelViewDlgEventArgs* pArgs) = 0;
};

} // namespace ox
