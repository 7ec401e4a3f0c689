#pragma once

#include "PlatformExport.h"

namespace tolv
{

// An interactive action a command may leave running after it returns.
class TOLV_PLATFORM_EXPORT IAction
{
public:
    virtual ~IAction();
};

} // namespace tolv
