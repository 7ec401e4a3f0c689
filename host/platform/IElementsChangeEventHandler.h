#pragma once

#include "IObject.h"
#include "WeakReferenceable.h"

namespace tolv
{

class IElementsChangeEventArgs;

// Told of the elements a committed transaction added or changed (IDocument::AddElementsChangeEventHandler).
class TOLV_PLATFORM_EXPORT IElementsChangeEventHandler : public IObject, public WeakReferenceable
{
public:
    virtual void On(IElementsChangeEventArgs* args) = 0;
};

} // namespace tolv
