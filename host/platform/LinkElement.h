/*
 * Declares an element that refers to another by id. The id comes straight from the state, while
 * the element itself is looked up when asked for, so no pointer is kept.
 */
#pragma once

#include "Element.h"
#include "ILinkElementProxy.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT LinkElement final : public ElementOf<ILinkElementProxy>
{
public:
    LinkElement(Document& document, const ElementId& id, const UniIdentity& categoryUid)
        : ElementOf(document, ElementKind::Link, id, categoryUid)
    {
    }

    IElement* GetLinkedElement() const override;
    ElementId GetLinkedElementId() const override { return GetState().linkedId; }
};

} // namespace tolv
