#pragma once

#include "IOxModelViewDlgEventArgs.h"
#include "OxLibExport.h"
#include "WeakReferenceable.h"

#include <QObject>

namespace ox
{

// Told when the user presses the Delete key in the panel's tree.
class OX_LIB_EXPORT IOxModelViewDlgDeleteKeyEventHandler : public QObject, public tolv::WeakReferenceable
{
    Q_OBJECT

public:
    virtual void On(IOxModelViewDlgEventArgs* pArgs) = 0;
};

} // namespace ox
