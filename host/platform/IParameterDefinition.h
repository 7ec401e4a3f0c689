#pragma once

#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{

// What a parameter is: identity, name, parameter type and storage type.
class TOLV_PLATFORM_EXPORT IParameterDefinition
{
public:
    virtual ~IParameterDefinition();
    virtual UniIdentity GetUid() const = 0;
    virtual std::wstring GetName() const = 0;
    // The kind of quantity (GetParameterTypeId_None() when it has none).
    virtual UniIdentity GetParameterTypeId() const = 0;
    // One of ParameterStorageType.
    virtual int GetStorageType() const = 0;
};

} // namespace tolv
