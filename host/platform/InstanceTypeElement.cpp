/*
 * Finds the instances of a type by scanning the document's ordered elements on each call, so the
 * answer keeps their order.
 */
#include "InstanceTypeElement.h"

#include "Document.h"

namespace tolv
{

std::vector<IElement*> InstanceTypeElement::GetInstances() const
{
    std::vector<IElement*> instances;
    for (Element* element : GetOwnerDocument().GetOrderedElements())
        if (element->GetKind() == ElementKind::Instance && element->GetState().typeId == GetId())
            instances.push_back(element->Self());
    return instances;
}

} // namespace tolv
