#pragma once

#include "IElement.h"
#include "OwnerPtr.h"

namespace tolv
{

class IExternalObject;

// An element that carries an external object (a storey, a detail-list template or table...).
class TOLV_PLATFORM_EXPORT IGenericElement : public IElement
{
public:
    static ClassTypeId ClassType() { return ClassTypeId{"tolv::IGenericElement"}; }
    virtual IExternalObject* GetExternalObject() = 0;
    virtual const IExternalObject* GetExternalObject() const = 0;
    // Replaces the external object (inside the open transaction); the element owns it.
    virtual void SetExternalObject(OwnerPtr<IExternalObject> object) = 0;
};

} // namespace tolv
