#pragma once

#include "PlatformExport.h"

namespace tolv
{

// Orders and groups parameters in the host's property views; the interaction library supplies one.
class TOLV_PLATFORM_EXPORT IParameterGroupsFilter
{
public:
    virtual ~IParameterGroupsFilter();
};

} // namespace tolv
