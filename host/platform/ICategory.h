#pragma once

#include "PlatformExport.h"
#include "UniIdentity.h"

#include <string>

namespace tolv
{

class TOLV_PLATFORM_EXPORT ICategory
{
public:
    virtual ~ICategory();
    virtual UniIdentity GetUid() const = 0;
    virtual std::wstring GetName() const = 0;
    // The parent category; a top category is its own parent.
    virtual UniIdentity GetParentUid() const = 0;
};

} // namespace tolv
