#pragma once

#include "IOxModelViewDlgDeleteKeyEventHandler.h"

class QTreeWidget;

namespace ox
{

// The Delete key on a detail-list table of the model-view panel: removes it (after the user confirms).
class OxDetailListModelViewDlgDeleteKeyEventHandler : public IOxModelViewDlgDeleteKeyEventHandler
{
public:
    void On(IOxModelViewDlgEventArgs* pArgs) override;

    // Records the removal in the journal, then sends the remove command.
    void RemoveItem();

private:
    QTreeWidget* m_pTreeWidget = nullptr;
};

} // namespace ox
