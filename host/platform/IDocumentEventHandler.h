/*
 * Callback interface for document events; being weak-referenceable, a handler can be tracked
 * without being owned.
 */
#pragma once

#include "IObject.h"
#include "WeakReferenceable.h"

namespace tolv
{

class IDocumentEventArgs;

class TOLV_PLATFORM_EXPORT IDocumentEventHandler : public IObject, public WeakReferenceable
{
public:
    virtual void On(IDocumentEventArgs* args) = 0;
};

} // namespace tolv
