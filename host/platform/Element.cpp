/*
 * Implements the part common to all element kinds: reporting a change to the document before it
 * happens, and swapping the attached external object.
 */
#include "Element.h"

#include "Document.h"
#include "IGenericElement.h"

namespace tolv
{

Element::Element(Document& document, ElementKind kind, const ElementId& id, const UniIdentity& categoryUid)
    : m_document(document), m_kind(kind), m_id(id), m_categoryUid(categoryUid), m_basicInformation(*this),
      m_parameters(*this)
{
}

Element::~Element() = default;

IDocument* Element::GetInterfaceDocument() const
{
    return &m_document;
}

ElementState& Element::BeginChange(int flags)
{
    // The report must precede handing out the state, or the transaction would record values
    // already changed.
    m_document.BeforeElementChange(*this, flags);
    return m_state;
}

void Element::ReplaceExternalObject(OwnerPtr<IExternalObject> object)
{
    // Reported while the element still holds the old object; the exchange below then returns that
    // object and it is dropped.
    m_document.BeforeExternalObjectReplace(*this);
    ExchangeExternalObject(std::move(object));
}

OwnerPtr<IExternalObject> Element::ExchangeExternalObject(OwnerPtr<IExternalObject> object)
{
    OwnerPtr<IExternalObject> old = std::move(m_external);
    // The old object is detached before it is handed back, so it keeps no pointer to an element
    // that no longer holds it.
    if (old)
        old->SetOwnerElement(nullptr);
    m_external = std::move(object);
    if (m_external)
        m_external->SetOwnerElement(quick_cast<IGenericElement>(Self()));
    return old;
}

Element* Element::From(const IElement* element)
{
    return const_cast<Element*>(dynamic_cast<const Element*>(element));
}

} // namespace tolv
