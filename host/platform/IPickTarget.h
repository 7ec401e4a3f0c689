#pragma once

#include "PlatformExport.h"

namespace tolv
{

// What a pick may hit; a filter switches on what it wants.
class TOLV_PLATFORM_EXPORT IPickTarget
{
public:
    virtual ~IPickTarget();
    virtual void EnableElementPicking() = 0;
    virtual bool IsElementPickingEnabled() const = 0;
};

} // namespace tolv
