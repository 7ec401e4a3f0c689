#pragma once

#include "PlatformExport.h"

namespace tolv
{

// Base of the events the platform raises.
class TOLV_PLATFORM_EXPORT IEvent
{
public:
    virtual ~IEvent();
};

} // namespace tolv
