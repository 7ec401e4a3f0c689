/*
 * Duplicates an element inside its own document: a new element is added first, then filled with
 * the source's state and a clone of its external object.
 */
#include "ICopyOperator.h"

#include "DebugMessageMgr.h"
#include "Document.h"

namespace tolv
{

ICopyOperator* ICopyOperator::Get()
{
    static ICopyOperator copier;
    return &copier;
}

IElement* ICopyOperator::CopyElement(const IElement* source)
{
    const Element* original = Element::From(source);
    if (!original)
    {
        TOLV_DEBUG_WARN(L"nothing to copy", L"platform", L"");
        return nullptr;
    }
    Document& document = original->GetOwnerDocument();
    Element* copy =
        document.AddElement(original->GetKind(), original->GetCategoryUid(), ElementId::InvalidID);
    if (!copy)
        return nullptr;
    copy->InitialState() = original->GetState();
    // Cloned because an external object holds a single owner pointer, so two elements cannot share
    // one.
    if (const IExternalObject* object = original->GetExternalObject())
        copy->ExchangeExternalObject(object->Clone());
    return copy->Self();
}

} // namespace tolv
