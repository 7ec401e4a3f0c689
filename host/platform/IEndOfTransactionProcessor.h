#pragma once

#include "Int64.h"
#include "PlatformExport.h"

namespace tolv
{

// Work the document runs at the end of each committed transaction.
class TOLV_PLATFORM_EXPORT IEndOfTransactionProcessor
{
public:
    // A process-wide unique id.
    static Int64 GenerateId();

    virtual Int64 GetId() const = 0;
    virtual void Execute() = 0;
    virtual ~IEndOfTransactionProcessor();
};

} // namespace tolv
