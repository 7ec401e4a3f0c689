/*
 * Links an external object to its document through the owner element, so the document hears of a
 * change before it happens.
 */
#include "IExternalObject.h"

#include "Document.h"
#include "IGenericElement.h"

namespace tolv
{

IDocument* IExternalObject::GetDocument() const
{
    return m_pOwner ? m_pOwner->GetDocument() : nullptr;
}

void IExternalObject::AboutToModify()
{
    if (Element* owner = Element::From(m_pOwner))
        owner->GetOwnerDocument().BeforeExternalObjectChange(*owner);
}

} // namespace tolv
