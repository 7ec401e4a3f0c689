#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

namespace tolv
{

class IDocument;

// A part of the open user transaction of a document that can be undone on its own: dropped
// without Commit, it undoes every change made since it was created and leaves the rest of the
// transaction as it was. Committed, its changes stay part of the transaction.
class TOLV_PLATFORM_EXPORT IUserSubTransaction
{
public:
    virtual ~IUserSubTransaction();

    // Empty (with a developer warning) when the document has no open transaction.
    static OwnerPtr<IUserSubTransaction> Create(IDocument* document);

    // False when already committed, when a sub-transaction created after it is still open, or
    // when its transaction has ended.
    virtual bool Commit() = 0;
};

} // namespace tolv
