/*
 * Bundles a document, a change event and the changed elements with their ids; the lists are moved
 * in once and then handed out by reference.
 */
#pragma once

#include "ElementsChangeEvent.h"
#include "IElementsChangeEventArgs.h"

namespace tolv
{

class ElementsChangeEventArgs final : public IElementsChangeEventArgs
{
public:
    ElementsChangeEventArgs(IDocument* document, int changeType, std::vector<IElement*> elements,
                            std::vector<ElementId> ids)
        : m_document(document), m_event(changeType), m_elements(std::move(elements)), m_ids(std::move(ids))
    {
    }

    IEvent* GetEvent() const override { return &m_event; }
    IDocument* GetDocument() const override { return m_document; }
    const std::vector<IElement*>& GetElements() const override { return m_elements; }
    const std::vector<ElementId>& GetElementIds() const override { return m_ids; }

private:
    // Borrowed, like the elements below: nothing here deletes them.
    IDocument* m_document;
    // Mutable because the const GetEvent gives out a non-const pointer to it.
    mutable ElementsChangeEvent m_event;
    std::vector<IElement*> m_elements;
    std::vector<ElementId> m_ids;
};

} // namespace tolv
