/*
 * Binds the shared element base to the instance type interface with its kind fixed, and looks up
 * its instances on demand.
 */
#pragma once

#include "Element.h"
#include "IInstanceType.h"

namespace tolv
{

class TOLV_PLATFORM_EXPORT InstanceTypeElement final : public ElementOf<IInstanceType>
{
public:
    InstanceTypeElement(Document& document, const ElementId& id, const UniIdentity& categoryUid)
        : ElementOf(document, ElementKind::InstanceType, id, categoryUid)
    {
    }

    std::vector<IElement*> GetInstances() const override;
};

} // namespace tolv
