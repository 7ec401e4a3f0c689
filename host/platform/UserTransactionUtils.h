#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

namespace tolv
{

class IDocument;
class IEndOfTransactionProcessor;

class TOLV_PLATFORM_EXPORT UserTransactionUtils
{
public:
    // The document takes `processor` and runs it at the end of each committed transaction,
    // in the order processors were added. False (and the processor destroyed) without a
    // document or a processor.
    static bool AddEndOfProcessorAfterRegenerateAll(IDocument* document,
                                                    OwnerPtr<IEndOfTransactionProcessor> processor);
};

} // namespace tolv
