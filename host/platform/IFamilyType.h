#pragma once

#include "PlatformExport.h"

#include <string>
#include <vector>

namespace tolv
{

class IParameter;

// One type of a family: a name and its parameters.
class TOLV_PLATFORM_EXPORT IFamilyType
{
public:
    virtual ~IFamilyType();
    virtual std::wstring GetName() const = 0;
    virtual std::vector<const IParameter*> GetParameters() const = 0;
};

} // namespace tolv
