#pragma once

#include "IModelViewDlg.h"
#include "IOxChangeEventElementFilter.h"
#include "IOxModelViewDlgContextMenuEventHandler.h"
#include "IOxModelViewDlgDeleteKeyEventHandler.h"
#include "IOxModelViewDlgDoubleClickEventHandler.h"
#include "IOxModelViewDlgRefreshEventHandler.h"
#include "OxHandlerList.h"
#include "OxLibExport.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QMenu;
class QTreeWidgetItem;

namespace tolv
{
class IDocument;
class IElementsChangeEventArgs;
} // namespace tolv

namespace ox
{

class OxElementsChangeSubscription;

// The application's model-view panel over a QTreeWidget. It registers itself under its id
// while it lives, watches the document it is given and refreshes its tree (through the
// refresh handlers) after a transaction changed an element that a filter cares about.
class OX_LIB_EXPORT OxModelViewDlg : public QWidget, public IModelViewDlg
{
    Q_OBJECT

public:
    explicit OxModelViewDlg(const std::wstring& id, QWidget* parent = nullptr);
    ~OxModelViewDlg() override;

    // Watches `pDocument` (null: none), empties the tree and refreshes it.
    void SetDocument(tolv::IDocument* pDocument);

    QTreeWidget* GetTreeWidget() const override { return m_pTreeWidget; }
    void SetNeedRefresh(bool needRefresh) override { m_bNeedRefresh = needRefresh; }
    bool IsNeedRefresh() const override { return m_bNeedRefresh; }

    void AddRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler) override;
    void RemoveRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler) override;
    void AddContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler) override;
    void RemoveContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler) override;
    void AddDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler) override;
    void RemoveDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler) override;
    void AddDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler) override;
    void RemoveDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler) override;

    void AddChangeEventElementFilter(tolv::OwnerPtr<IOxChangeEventElementFilter> opFilter) override;
    void RemoveChangeEventElementFilter(const std::wstring& filterName) override;

    std::vector<IOxModelViewDlgRefreshEventHandler*> GetRefreshEventHandlers() const override;
    std::vector<IOxModelViewDlgContextMenuEventHandler*> GetContextMenuEventHandlers() const override;
    std::vector<IOxModelViewDlgDoubleClickEventHandler*> GetDoubleClickEventHandlers() const override;
    std::vector<IOxModelViewDlgDeleteKeyEventHandler*> GetDeleteKeyEventHandlers() const override;
    std::vector<std::wstring> GetChangeEventElementFilterNames() const override;

    // Whether a refresh is queued for when control returns to the event loop.
    bool IsRefreshPending() const { return m_refreshTimer.isActive(); }

public slots:
    // Asks the refresh handlers to bring the tree in step, then lowers the refresh flag.
    void Refresh();
    // Lets the context-menu handlers fill `pMenu` (it starts with the panel's own entries).
    void RaiseContextMenuEvent(QMenu* pMenu);
    void RaiseDoubleClickEvent(QTreeWidgetItem* pItem);
    void RaiseDeleteKeyEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnContextMenuRequested(const QPoint& pos);
    void OnElementsChanged(tolv::IElementsChangeEventArgs* pArgs);

    std::wstring m_id;
    QTreeWidget* m_pTreeWidget = nullptr;
    bool m_bNeedRefresh = false;
    QTimer m_refreshTimer;
    OxHandlerList<IOxModelViewDlgRefreshEventHandler> m_refreshHandlers;
    OxHandlerList<IOxModelViewDlgContextMenuEventHandler> m_contextMenuHandlers;
    OxHandlerList<IOxModelViewDlgDoubleClickEventHandler> m_doubleClickHandlers;
    OxHandlerList<IOxModelViewDlgDeleteKeyEventHandler> m_deleteKeyHandlers;
    std::vector<tolv::OwnerPtr<IOxChangeEventElementFilter>> m_filters;
    std::unique_ptr<OxElementsChangeSubscription> m_pSubscription;
};

} // namespace ox
