#pragma once

#include "PlatformExport.h"

namespace tolv
{

// Storage types of parameter values.
enum ParameterStorageType : int
{
    PST_None = 0,
    PST_Bool = 3,
    PST_Int = 4,
    PST_Double = 5,
    PST_String = 6,
};

class TOLV_PLATFORM_EXPORT IParameterValueStorage
{
public:
    virtual ~IParameterValueStorage();
    // One of ParameterStorageType: 3 bool, 4 int, 5 double, 6 text.
    virtual int GetParameterStorageType() const = 0;
};

} // namespace tolv
