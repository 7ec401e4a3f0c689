#pragma once

#include "IElement.h"

namespace tolv
{

// Stands for another element of the document.
class TOLV_PLATFORM_EXPORT ILinkElementProxy : public IElement
{
public:
    static ClassTypeId ClassType() { return ClassTypeId{"tolv::ILinkElementProxy"}; }
    // The linked element, or null when it is gone.
    virtual IElement* GetLinkedElement() const = 0;
    virtual ElementId GetLinkedElementId() const = 0;
};

} // namespace tolv
