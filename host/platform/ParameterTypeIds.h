#pragma once

#include "PlatformExport.h"
#include "UniIdentity.h"

namespace tolv
{

// The parameter type answered when there is none to give (a failed look-up).
TOLV_PLATFORM_EXPORT UniIdentity GetParameterTypeId_Invalid();
// The parameter type of a definition that has no particular kind of quantity.
TOLV_PLATFORM_EXPORT UniIdentity GetParameterTypeId_None();

} // namespace tolv
