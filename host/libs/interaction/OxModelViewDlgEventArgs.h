/*
 * Holds the data of one panel event; the panel builds it on the stack for each event and hands its
 * address to the handlers.
 */
#pragma once

#include "IOxModelViewDlgEventArgs.h"

namespace ox
{

class OX_LIB_EXPORT OxModelViewDlgEventArgs : public IOxModelViewDlgEventArgs
{
public:
    // The item and the menu default to null, which suits refresh and delete-key events, as they
    // have neither.
    OxModelViewDlgEventArgs(int eventType, IModelViewDlg* pModelViewDlg, QTreeWidgetItem* pItem = nullptr,
                            QMenu* pMenu = nullptr)
        : m_eventType(eventType), m_pModelViewDlg(pModelViewDlg), m_pItem(pItem), m_pMenu(pMenu)
    {
    }

    int GetEventType() const override { return m_eventType; }
    IModelViewDlg* GetModelViewDlg() const override { return m_pModelViewDlg; }
    QTreeWidgetItem* GetTreeWidgetItem() const override { return m_pItem; }
    QMenu* GetMenu() const override { return m_pMenu; }

private:
    int m_eventType;
    // Not owned, like the item and the menu below.
    IModelViewDlg* m_pModelViewDlg;
    QTreeWidgetItem* m_pItem;
    QMenu* m_pMenu;
};

} // namespace ox
