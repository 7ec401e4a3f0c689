#pragma once

#include "WeakReferenceable.h"

namespace ox
{

class IOxDetailListPreUpdateEventArgs;

// Told synchronously before a table update counts its elements, inside the update's
// transaction, so that it can bring parameter values up to date.
class IOxDetailListPreUpdateEventHandler : public tolv::WeakReferenceable
{
public:
    virtual ~IOxDetailListPreUpdateEventHandler();
    virtual void OnPreUpdate(IOxDetailListPreUpdateEventArgs* args) = 0;
};

} // namespace ox
