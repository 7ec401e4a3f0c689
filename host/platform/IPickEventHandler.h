#pragma once

#include "PlatformExport.h"

namespace tolv
{

// Told of picking progress (none of the callers needs more than its existence).
class TOLV_PLATFORM_EXPORT IPickEventHandler
{
public:
    virtual ~IPickEventHandler();
};

} // namespace tolv
