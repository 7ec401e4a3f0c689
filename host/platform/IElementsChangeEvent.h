#pragma once

#include "IEvent.h"

namespace tolv
{

// Change types of element-change events, raised when a transaction is committed.
enum ElementsChangeType : int
{
    ECT_Added = 0,             // created in the transaction
    ECT_ParametersChanged = 1, // existing elements whose parameters changed
    ECT_DataChanged =
        2,           // existing elements whose name, type, storey, flow section or external object changed
    ECT_Deleted = 3, // deleted elements: GetElements() is empty, GetElementIds() names them
};

class TOLV_PLATFORM_EXPORT IElementsChangeEvent : public IEvent
{
public:
    virtual int GetChangeType() const = 0;
};

} // namespace tolv
