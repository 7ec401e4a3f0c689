#pragma once

#include "IElement.h"

namespace tolv
{

// A placed building element (wall, beam, door...). Its type is GetBasicInformation()->GetTypeElement().
class TOLV_PLATFORM_EXPORT IInstance : public IElement
{
public:
    static ClassTypeId ClassType() { return ClassTypeId{"tolv::IInstance"}; }
};

} // namespace tolv
