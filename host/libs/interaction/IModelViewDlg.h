#pragma once

#include "OwnerPtr.h"
#include "OxLibExport.h"

#include <string>
#include <vector>

class QTreeWidget;

namespace ox
{

class IOxChangeEventElementFilter;
class IOxModelViewDlgContextMenuEventHandler;
class IOxModelViewDlgDeleteKeyEventHandler;
class IOxModelViewDlgDoubleClickEventHandler;
class IOxModelViewDlgRefreshEventHandler;

// The model-view panel: a tree of the open model that add-ins fill through handlers. Handlers
// are held by plain pointer (their owners remove them); change-event filters are owned.
class OX_LIB_EXPORT IModelViewDlg
{
public:
    virtual ~IModelViewDlg();

    // The panel registered under `id` (the application's is "oxModelViewDlg"), or null.
    static IModelViewDlg* Get(const std::wstring& id);

    virtual QTreeWidget* GetTreeWidget() const = 0;
    virtual void SetNeedRefresh(bool needRefresh) = 0;
    virtual bool IsNeedRefresh() const = 0;

    virtual void AddRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler) = 0;
    virtual void RemoveRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler) = 0;
    virtual void AddContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler) = 0;
    virtual void RemoveContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler) = 0;
    virtual void AddDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler) = 0;
    virtual void RemoveDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler) = 0;
    virtual void AddDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler) = 0;
    virtual void RemoveDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler) = 0;

    virtual void AddChangeEventElementFilter(tolv::OwnerPtr<IOxChangeEventElementFilter> opFilter) = 0;
    virtual void RemoveChangeEventElementFilter(const std::wstring& filterName) = 0;

    // What is registered, in the order of registration.
    virtual std::vector<IOxModelViewDlgRefreshEventHandler*> GetRefreshEventHandlers() const = 0;
    virtual std::vector<IOxModelViewDlgContextMenuEventHandler*> GetContextMenuEventHandlers() const = 0;
    virtual std::vector<IOxModelViewDlgDoubleClickEventHandler*> GetDoubleClickEventHandlers() const = 0;
    virtual std::vector<IOxModelViewDlgDeleteKeyEventHandler*> GetDeleteKeyEventHandlers() const = 0;
    virtual std::vector<std::wstring> GetChangeEventElementFilterNames() const = 0;

protected:
    // A panel is found by Get while it is registered.
    static void RegisterModelViewDlg(const std::wstring& id, IModelViewDlg* pModelViewDlg);
    static void UnregisterModelViewDlg(const std::wstring& id, IModelViewDlg* pModelViewDlg);
};

} // namespace ox
