/*
 * Carries one event's document and type to the handlers. The document pointer is not owned, so it
 * must outlive the call.
 */
#pragma once

#include "IDocumentEventArgs.h"

namespace tolv
{

class DocumentEventArgs final : public IDocumentEventArgs
{
public:
    DocumentEventArgs(IDocument* document, int eventType) : m_document(document), m_eventType(eventType) {}
    IDocument* GetDocument() const override { return m_document; }
    int GetEventType() const override { return m_eventType; }

private:
    IDocument* m_document;
    int m_eventType;
};

} // namespace tolv
