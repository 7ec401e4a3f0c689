/*
 * Keeps the registered handlers in one shared manager and calls them in order of registration when
 * an event is raised. It also holds the destructors of the three interfaces.
 */
#include "OxDetailListPreUpdateEventMgr.h"

#include "IOxDetailListPreUpdateEventArgs.h"
#include "IOxDetailListPreUpdateEventHandler.h"

#include <algorithm>

namespace ox
{

IOxDetailListPreUpdateEventMgr* IOxDetailListPreUpdateEventMgr::GetInstance()
{
    // Created on the first call and shared by all callers; its list has no lock.
    static OxDetailListPreUpdateEventMgr manager;
    return &manager;
}

IOxDetailListPreUpdateEventMgr::~IOxDetailListPreUpdateEventMgr() = default;
IOxDetailListPreUpdateEventHandler::~IOxDetailListPreUpdateEventHandler() = default;
IOxDetailListPreUpdateEventArgs::~IOxDetailListPreUpdateEventArgs() = default;

void OxDetailListPreUpdateEventMgr::AddHandler(IOxDetailListPreUpdateEventHandler* handler)
{
    // Null and repeated handlers are ignored, so RaiseEvent needs no null check and one removal is
    // enough.
    if (handler && std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
        m_handlers.push_back(handler);
}

void OxDetailListPreUpdateEventMgr::RemoveHandler(IOxDetailListPreUpdateEventHandler* handler)
{
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}

void OxDetailListPreUpdateEventMgr::RaiseEvent(IOxDetailListPreUpdateEventArgs* args)
{
    // A handler may add or remove handlers while it is told; each one still registered when
    // its turn comes is told once.
    const std::vector<IOxDetailListPreUpdateEventHandler*> handlers = m_handlers;
    // If the first handler removes the second, the second is skipped; one added meanwhile waits
    // for the next event.
    for (IOxDetailListPreUpdateEventHandler* handler : handlers)
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
            handler->OnPreUpdate(args);
}

} // namespace ox
