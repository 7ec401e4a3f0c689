/*
 * Ties a sub-transaction to the life of an object: Create opens it, Commit closes it by serial,
 * and destruction without a commit rolls it back.
 */
#include "UserSubTransaction.h"

#include "DebugMessageMgr.h"
#include "Document.h"

namespace tolv
{

UserSubTransaction::UserSubTransaction(Document& document, Int64 serial)
    : m_document(&document), m_serial(serial)
{
}

UserSubTransaction::~UserSubTransaction()
{
    if (Document* document = m_document.Get(); document && !m_committed)
        document->RollbackSubTransaction(m_serial);
}

bool UserSubTransaction::Commit()
{
    Document* document = m_document.Get();
    if (!document || m_committed || !document->CommitSubTransaction(m_serial))
        return false;
    // Set only once the document accepts, so a refused commit is still rolled back by the
    // destructor.
    m_committed = true;
    return true;
}

OwnerPtr<IUserSubTransaction> IUserSubTransaction::Create(IDocument* document)
{
    auto* own = dynamic_cast<Document*>(document);
    // Serial 0 covers a null document, one of another type and a refused start.
    const Int64 serial = own ? own->BeginSubTransaction() : 0;
    if (serial == 0)
    {
        TOLV_DEBUG_WARN(L"no open transaction for a sub-transaction", L"platform", L"");
        return nullptr;
    }
    return MakeOwner<UserSubTransaction>(*own, serial);
}

} // namespace tolv
