/*
 * Looks the linked element up in the owner document by its stored id on each call.
 */
#include "LinkElement.h"

#include "Document.h"

namespace tolv
{

IElement* LinkElement::GetLinkedElement() const
{
    return GetOwnerDocument().GetElement(GetState().linkedId);
}

} // namespace tolv
