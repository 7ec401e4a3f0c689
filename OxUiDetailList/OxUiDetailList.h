#pragma once

#include "OwnerPtr.h"
#include "OxUiDetailListExport.h"

#include <string>

namespace ox
{

class OxDetailListJournalEventReceiver;
class OxDetailListModelViewDlgContextMenuEventHandler;
class OxDetailListModelViewDlgDeleteKeyEventHandler;
class OxDetailListModelViewDlgDoubleClickEventHandler;
class OxDetailListModelViewDlgRefreshEventHandler;

// Registers the module's panel handlers, change-event filter, journal filter and document-event
// handler with the host, and takes them back. One instance, created on first use.
class OX_UI_DETAILLIST_EXPORT OxUiDetailListRegisterManager
{
public:
    static OxUiDetailListRegisterManager* Get();

    virtual ~OxUiDetailListRegisterManager();

    // A second Register takes the set registered before back first.
    void Register();
    // Takes back what Register registered; the handlers stay alive until the library unloads.
    void UnRegister();

private:
    OxUiDetailListRegisterManager();

    tolv::OwnerPtr<OxDetailListModelViewDlgRefreshEventHandler> m_opRefreshEventHandler;
    tolv::OwnerPtr<OxDetailListModelViewDlgContextMenuEventHandler> m_opContextMenuEventHandler;
    tolv::OwnerPtr<OxDetailListModelViewDlgDoubleClickEventHandler> m_opDoubleClickEventHandler;
    tolv::OwnerPtr<OxDetailListModelViewDlgDeleteKeyEventHandler> m_opDeleteKeyEventHandler;
    tolv::OwnerPtr<OxDetailListJournalEventReceiver> m_opJournalEventReceiver;
    std::wstring m_changeEventElementFilterName;
    // Whether the set above is registered with the host right now.
    bool m_bRegistered;
};

} // namespace ox

extern "C"
{
    // Called by the host after loading the library.
    OX_UI_DETAILLIST_EXPORT void InitializeAddin();
    // Called by the host before unloading the library.
    OX_UI_DETAILLIST_EXPORT void UnInitializeAddin();
}
