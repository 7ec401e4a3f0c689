/*
 * Binds the shared element base to the instance interface and fixes the kind to Instance at
 * construction.
 */
#pragma once

#include "Element.h"
#include "IInstance.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT InstanceElement final : public ElementOf<IInstance>
{
public:
    InstanceElement(Document& document, const ElementId& id, const UniIdentity& categoryUid)
        : ElementOf(document, ElementKind::Instance, id, categoryUid)
    {
    }
};

} // namespace tolv
