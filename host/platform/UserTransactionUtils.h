#pragma once

#include "Int64.h"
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
    // The document destroys its processor of that id and no longer runs it. False when it has
    // none or there is no document.
    static bool RemoveEndOfProcessor(IDocument* document, Int64 processorId);
};

} // namespace tolv
