#pragma once

#include "ElementId.h"
#include "IObject.h"

namespace tolv
{

class IGraphicsNodeReference;
class IPickTarget;

// Decides what the interactive picker may pick.
class TOLV_PLATFORM_EXPORT IPickFilter : public IObject
{
public:
    virtual bool AllowElement(const ElementId& elementId) = 0;
    virtual bool AllowGraphicsNode(const IGraphicsNodeReference& node) = 0;
    virtual bool SetPickTargetOption(IPickTarget* target) = 0;
};

} // namespace tolv
