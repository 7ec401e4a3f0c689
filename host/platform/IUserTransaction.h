#pragma once

#include "OwnerPtr.h"
#include "PlatformExport.h"

#include <string>

namespace tolv
{

class IDocument;

// A user transaction of a document. Every change made while it is open is undone when it
// is destroyed without Commit. One transaction at a time per document: Create while one is
// open answers empty. At Commit the element-change events fire, then the end-of-transaction
// processors run (their changes join the transaction).
class TOLV_PLATFORM_EXPORT IUserTransaction
{
public:
    virtual ~IUserTransaction();

    // Empty (with a developer warning) without a document, for a read-only document, or
    // while another transaction of the document is open. `undoable` is kept for the host's
    // undo list.
    static OwnerPtr<IUserTransaction> Create(IDocument* document, const std::wstring& name, bool undoable);
    // Whether a transaction of `document` is open. `message`, when given, receives its name.
    static bool IsInUserTransaction(const IDocument* document, std::wstring* message);

    virtual std::wstring GetName() const = 0;
    // False when already committed (or the document is gone).
    virtual bool Commit() = 0;
    virtual bool IsCommitted() const = 0;
};

} // namespace tolv
