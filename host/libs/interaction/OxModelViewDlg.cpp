/*
 * Turns element changes of a document, and user input on a tree widget, into events for registered
 * handlers. A change comes through the subscription to OnElementsChanged, where the filters may
 * raise the refresh flag; a raised flag starts a timer whose timeout calls Refresh, which raises
 * the refresh event and then lowers the flag. Context menu, double click and Delete key take a
 * shorter path, straight from the tree to their own handler lists. Apart from clearing the tree
 * when the document changes, the panel leaves its content to the handlers.
 */
#include "OxModelViewDlg.h"

#include "DebugMessageMgr.h"
#include "IElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"
#include "OxElementsChangeSubscription.h"
#include "OxModelViewDlgEventArgs.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ox
{

OxModelViewDlg::OxModelViewDlg(const std::wstring& id, QWidget* parent) : QWidget(parent), m_id(id)
{
    // The tree is a child of the panel, so Qt deletes it and the pointer is not an owning one.
    m_pTreeWidget = new QTreeWidget(this);
    m_pTreeWidget->setObjectName("modelViewTree");
    m_pTreeWidget->setHeaderHidden(true);
    // Without this policy the tree would not emit customContextMenuRequested, and
    // OnContextMenuRequested would not run.
    m_pTreeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses go to the focused tree and not to the panel, so the panel catches Delete by
    // filtering the tree's events.
    m_pTreeWidget->installEventFilter(this);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTreeWidget);

    // Changes arrive per committed transaction; one refresh serves a burst of them.
    m_refreshTimer.setSingleShot(true);
    // Zero lets the timer fire as soon as the event loop runs again. Starting an active timer only
    // restarts it, so three changes in a row still give one timeout.
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &OxModelViewDlg::Refresh);
    connect(m_pTreeWidget, &QTreeWidget::customContextMenuRequested, this,
            &OxModelViewDlg::OnContextMenuRequested);
    connect(m_pTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* pItem, int) { RaiseDoubleClickEvent(pItem); });

    // Done last, so that the panel has its tree and connections by the time it can be found by its
    // id.
    RegisterModelViewDlg(m_id, this);
}

OxModelViewDlg::~OxModelViewDlg()
{
    UnregisterModelViewDlg(m_id, this);
    // The subscription's callback captures this, so it ends before the panel is taken apart.
    m_pSubscription.reset();
    // The tree outlives this destructor: the QWidget base deletes it as a child, when the members
    // and the eventFilter override of this class are already gone.
    m_pTreeWidget->removeEventFilter(this);
}

void OxModelViewDlg::SetDocument(tolv::IDocument* pDocument)
{
    // The old subscription ends first, so changes of the previous document no longer reach the
    // panel.
    m_pSubscription.reset();
    if (pDocument)
        m_pSubscription = std::make_unique<OxElementsChangeSubscription>(
            pDocument, [this](tolv::IElementsChangeEventArgs* pArgs) { OnElementsChanged(pArgs); });
    m_pTreeWidget->clear();
    // Called directly and not through the timer, so the tree is up to date on return; it also
    // cancels a refresh still queued for the previous document.
    Refresh();
}

// The panel does not own its handlers. The list refuses null, or a handler it already holds, with
// a warning; the other three kinds of handler work the same way.
void OxModelViewDlg::AddRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler)
{
    m_refreshHandlers.Add(pHandler);
}

void OxModelViewDlg::RemoveRefreshEventHandler(IOxModelViewDlgRefreshEventHandler* pHandler)
{
    m_refreshHandlers.Remove(pHandler);
}

void OxModelViewDlg::AddContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler)
{
    m_contextMenuHandlers.Add(pHandler);
}

void OxModelViewDlg::RemoveContextMenuEventHandler(IOxModelViewDlgContextMenuEventHandler* pHandler)
{
    m_contextMenuHandlers.Remove(pHandler);
}

void OxModelViewDlg::AddDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler)
{
    m_doubleClickHandlers.Add(pHandler);
}

void OxModelViewDlg::RemoveDoubleClickEventHandler(IOxModelViewDlgDoubleClickEventHandler* pHandler)
{
    m_doubleClickHandlers.Remove(pHandler);
}

void OxModelViewDlg::AddDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler)
{
    m_deleteKeyHandlers.Add(pHandler);
}

void OxModelViewDlg::RemoveDeleteKeyEventHandler(IOxModelViewDlgDeleteKeyEventHandler* pHandler)
{
    m_deleteKeyHandlers.Remove(pHandler);
}

void OxModelViewDlg::AddChangeEventElementFilter(tolv::OwnerPtr<IOxChangeEventElementFilter> opFilter)
{
    // The name is read next, and the loops over m_filters use their entries without a null check,
    // so null must not get in.
    if (!opFilter)
    {
        TOLV_DEBUG_WARN(L"opFilter为空", L"ox", L"2024-01-01");
        return;
    }
    // A name stands for one filter: a newer filter of the same name replaces the older one.
    RemoveChangeEventElementFilter(opFilter->GetFilterName());
    // A replacement goes to the end: with filters A and B, adding a new A leaves the order B, A.
    m_filters.push_back(std::move(opFilter));
}

void OxModelViewDlg::RemoveChangeEventElementFilter(const std::wstring& filterName)
{
    // Erasing the owning pointer gives up the filter; a name that no filter has changes nothing.
    m_filters.erase(std::remove_if(m_filters.begin(), m_filters.end(),
                                   [&filterName](const tolv::OwnerPtr<IOxChangeEventElementFilter>& opFilter)
                                   { return opFilter->GetFilterName() == filterName; }),
                    m_filters.end());
}

std::vector<IOxModelViewDlgRefreshEventHandler*> OxModelViewDlg::GetRefreshEventHandlers() const
{
    return m_refreshHandlers.GetAll();
}

std::vector<IOxModelViewDlgContextMenuEventHandler*> OxModelViewDlg::GetContextMenuEventHandlers() const
{
    return m_contextMenuHandlers.GetAll();
}

std::vector<IOxModelViewDlgDoubleClickEventHandler*> OxModelViewDlg::GetDoubleClickEventHandlers() const
{
    return m_doubleClickHandlers.GetAll();
}

std::vector<IOxModelViewDlgDeleteKeyEventHandler*> OxModelViewDlg::GetDeleteKeyEventHandlers() const
{
    return m_deleteKeyHandlers.GetAll();
}

std::vector<std::wstring> OxModelViewDlg::GetChangeEventElementFilterNames() const
{
    std::vector<std::wstring> names;
    for (const auto& opFilter : m_filters)
        names.push_back(opFilter->GetFilterName());
    return names;
}

void OxModelViewDlg::OnElementsChanged(tolv::IElementsChangeEventArgs* pArgs)
{
    if (!pArgs)
        return;
    // The cast gives null for an event of another type, and then the filters alone decide.
    auto pEvent = dynamic_cast<const tolv::IElementsChangeEvent*>(pArgs->GetEvent());
    // Deleted elements can no longer be asked about; what the tree shows may be gone.
    if (pEvent && pEvent->GetChangeType() == tolv::ECT_Deleted)
        SetNeedRefresh(true);
    // Each filter sees each element, even once the flag is up, and the result of DoFilter is not
    // used because a filter raises the flag itself. DoFilter must not add or remove filters, as
    // that would invalidate the iterators of this loop.
    for (const tolv::IElement* pElement : pArgs->GetElements())
        for (const auto& opFilter : m_filters)
            opFilter->DoFilter(pElement);
    // The flag may also have been raised earlier from outside. SetNeedRefresh starts no timer, so
    // such a request waits for the next change event or a direct Refresh.
    if (IsNeedRefresh())
        m_refreshTimer.start();
}

void OxModelViewDlg::Refresh()
{
    // A direct call also serves a queued refresh, so the timer is stopped to spare a second pass.
    m_refreshTimer.stop();
    // The arguments live on the stack, so a handler may use them only during its On call.
    OxModelViewDlgEventArgs args(kModelViewDlgEventRaised, this);
    m_refreshHandlers.Raise(&args);
    // Lowered after the handlers have run: they still see the flag as it was, and one they raise
    // meanwhile is lowered too.
    SetNeedRefresh(false);
}

void OxModelViewDlg::RaiseContextMenuEvent(QMenu* pMenu)
{
    // The null fills the place of the tree item, which a context-menu event does not carry.
    OxModelViewDlgEventArgs args(kModelViewDlgEventRaised, this, nullptr, pMenu);
    m_contextMenuHandlers.Raise(&args);
}

void OxModelViewDlg::RaiseDoubleClickEvent(QTreeWidgetItem* pItem)
{
    OxModelViewDlgEventArgs args(kModelViewDlgEventRaised, this, pItem);
    m_doubleClickHandlers.Raise(&args);
}

void OxModelViewDlg::RaiseDeleteKeyEvent()
{
    OxModelViewDlgEventArgs args(kModelViewDlgEventRaised, this);
    m_deleteKeyHandlers.Raise(&args);
}

bool OxModelViewDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, as only a key event may be treated as a QKeyEvent.
    // Modifiers are not looked at, so Shift+Delete counts as well.
    if (watched == m_pTreeWidget && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
    {
        RaiseDeleteKeyEvent();
        // True ends the handling here, so the tree itself does not see the key.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OxModelViewDlg::OnContextMenuRequested(const QPoint& pos)
{
    // The menu dies at the end of this method, so handlers may add actions but must not keep the
    // pointer.
    QMenu menu(this);
    menu.addAction(QString::fromUtf8("刷新"), this, &OxModelViewDlg::Refresh);
    RaiseContextMenuEvent(&menu);
    // A handler may have cleared the menu, and an empty one is not shown. The position is relative
    // to the viewport, so the viewport has to map it to the screen.
    if (!menu.isEmpty())
        menu.exec(m_pTreeWidget->viewport()->mapToGlobal(pos));
}

} // namespace ox
