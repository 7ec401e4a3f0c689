#pragma once

#include "ElementId.h"
#include "OwnerPtr.h"
#include "PlatformExport.h"

namespace tolv
{

// A picked or selected graphical node: here, an element.
class TOLV_PLATFORM_EXPORT IGraphicsNodeReference
{
public:
    virtual ~IGraphicsNodeReference();
    static OwnerPtr<IGraphicsNodeReference> Create(const ElementId& elementId);
    virtual ElementId GetElementId() const = 0;
};

} // namespace tolv
