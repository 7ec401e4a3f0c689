#pragma once

#include "OxLibExport.h"

class QMenu;
class QTreeWidgetItem;

namespace ox
{

class IModelViewDlg;

// Event types the panel raises; handlers act on kModelViewDlgEventRaised.
constexpr int kModelViewDlgEventRaised = 1;

// What the model-view panel tells its handlers about one event.
class OX_LIB_EXPORT IOxModelViewDlgEventArgs
{
public:
    virtual ~IOxModelViewDlgEventArgs() = default;

    virtual int GetEventType() const = 0;
    virtual IModelViewDlg* GetModelViewDlg() const = 0;
    // The double-clicked item; null for the other events.
    virtual QTreeWidgetItem* GetTreeWidgetItem() const = 0;
    // The context menu about to be shown; null for the other events.
    virtual QMenu* GetMenu() const = 0;
};

} // namespace ox
