#pragma once

#include "IDocumentEvent.h"
#include "WeakReferenceable.h"

#include <vector>

namespace tolv
{

class IDocument;
class IDocumentEventHandler;

class DocumentEvent final : public IDocumentEvent
{
public:
    bool AddHandler(IDocumentEventHandler* handler) override;
    bool RemoveHandler(IDocumentEventHandler* handler) override;
    // Tells every living handler, in the order they were added.
    void Raise(IDocument* document, int eventType);

private:
    std::vector<WeakPtr<IDocumentEventHandler>> m_handlers;
};

} // namespace tolv
