/*
 * Opens the external object held by Element to users of IGenericElement. Setting one passes its
 * ownership on to ReplaceExternalObject.
 */
#pragma once

#include "Element.h"
#include "IGenericElement.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT GenericElement final : public ElementOf<IGenericElement>
{
public:
    GenericElement(Document& document, const ElementId& id, const UniIdentity& categoryUid)
        : ElementOf(document, ElementKind::Generic, id, categoryUid)
    {
    }

    // The Element:: is needed: the plain name would call this override again without end.
    IExternalObject* GetExternalObject() override { return Element::GetExternalObject(); }
    const IExternalObject* GetExternalObject() const override { return Element::GetExternalObject(); }
    void SetExternalObject(OwnerPtr<IExternalObject> object) override
    {
        ReplaceExternalObject(std::move(object));
    }
};

} // namespace tolv
