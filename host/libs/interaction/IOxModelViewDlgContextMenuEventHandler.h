#pragma once

#include "IOxModelViewDlgEventArgs.h"
#include "OxLibExport.h"
#include "WeakReferenceable.h"

#include <QObject>

namespace ox
{

// Told before the panel shows its context menu; may change the menu. A QObject, so that
// the actions it adds can call its slots.
class OX_LIB_EXPORT IOxModelViewDlgContextMenuEventHandler : public QObject, public tolv::WeakReferenceable
{
    Q_OBJECT

public:
    virtual void On(IOxModelViewDlgEventArgs* pArgs) = 0;
};

} // namespace ox
