#pragma once

#include "IElement.h"

#include <vector>

namespace tolv
{

// An element type: the parameters its instances share.
class TOLV_PLATFORM_EXPORT IInstanceType : public IElement
{
public:
    static ClassTypeId ClassType() { return ClassTypeId{"tolv::IInstanceType"}; }
    // The instances of this type, in document order.
    virtual std::vector<IElement*> GetInstances() const = 0;
};

} // namespace tolv
