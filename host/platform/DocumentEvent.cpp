/*
 * Keeps a list of weakly held handlers and calls the living ones in turn when an event is raised.
 * Null and duplicate handlers are refused.
 */
#include "DocumentEvent.h"

#include "DocumentEventArgs.h"
#include "IDocumentEventHandler.h"

#include <algorithm>

namespace tolv
{

bool DocumentEvent::AddHandler(IDocumentEventHandler* handler)
{
    if (!handler)
        return false;
    for (const auto& existing : m_handlers)
        if (existing.Get() == handler)
            return false;
    m_handlers.emplace_back(handler);
    return true;
}

bool DocumentEvent::RemoveHandler(IDocumentEventHandler* handler)
{
    const auto before = m_handlers.size();
    // Entries whose handler has died are swept out here too, whichever handler is being removed.
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                                    [handler](const WeakPtr<IDocumentEventHandler>& weak)
                                    { return !weak.Get() || weak.Get() == handler; }),
                     m_handlers.end());
    return handler && m_handlers.size() < before;
}

void DocumentEvent::Raise(IDocument* document, int eventType)
{
    DocumentEventArgs args(document, eventType);
    // Handlers may add or remove handlers while running, so the loop walks a copy. One removed
    // meanwhile but still alive is still told this round.
    const auto handlers = m_handlers;
    for (const auto& handler : handlers)
        if (IDocumentEventHandler* alive = handler.Get())
            alive->On(&args);
}

} // namespace tolv
