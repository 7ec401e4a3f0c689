#pragma once

#include "IOxModelViewDlgEventArgs.h"

// Event arguments as the model-view panel passes them to its handlers.
class ModelViewDlgEventArgs : public ox::IOxModelViewDlgEventArgs
{
public:
    int GetEventType() const override { return eventType; }
    ox::IModelViewDlg* GetModelViewDlg() const override { return pModelViewDlg; }
    QTreeWidgetItem* GetTreeWidgetItem() const override { return pItem; }
    QMenu* GetMenu() const override { return pMenu; }

    int eventType = 1;
    ox::IModelViewDlg* pModelViewDlg = nullptr;
    QTreeWidgetItem* pItem = nullptr;
    QMenu* pMenu = nullptr;
};
