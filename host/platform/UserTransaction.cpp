/*
 * Guards a document's transaction by object lifetime and adds or removes the processors run at its
 * end. Create begins the transaction and hands out the guard; Commit ends it, and a guard
 * destroyed uncommitted rolls it back. The guard watches the document weakly, so it does nothing
 * once the document is gone.
 */
#include "UserTransaction.h"

#include "DebugMessageMgr.h"
#include "Document.h"
#include "UserTransactionUtils.h"

namespace tolv
{

UserTransaction::UserTransaction(Document& document, std::wstring name)
    : m_document(&document), m_name(std::move(name))
{
}

UserTransaction::~UserTransaction()
{
    if (Document* document = m_document.Get(); document && !m_committed)
        document->RollbackTransaction();
}

bool UserTransaction::Commit()
{
    Document* document = m_document.Get();
    if (!document || m_committed)
        return false;
    // Set before the document commits, so a nested Commit on this object returns false and
    // IsCommitted already answers true.
    m_committed = true;
    document->CommitTransaction();
    return true;
}

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* document, const std::wstring& name, bool)
{
    auto* own = dynamic_cast<Document*>(document);
    if (!own)
    {
        TOLV_DEBUG_WARN(L"no document for transaction " + name, L"platform", L"");
        return nullptr;
    }
    if (own->IsReadOnly())
    {
        TOLV_DEBUG_WARN(L"read-only document refuses transaction " + name, L"platform", L"");
        return nullptr;
    }
    // The document refuses while a transaction is open, so the warning can name the one in the
    // way.
    if (!own->BeginTransaction(name))
    {
        TOLV_DEBUG_WARN(L"transaction " + own->GetTransactionName() + L" is still open; refused " + name,
                        L"platform", L"");
        return nullptr;
    }
    return MakeOwner<UserTransaction>(*own, name);
}

// `message` receives the open transaction's name and stays untouched when the answer is false.
bool IUserTransaction::IsInUserTransaction(const IDocument* document, std::wstring* message)
{
    const auto* own = dynamic_cast<const Document*>(document);
    if (!own || !own->IsInTransaction())
        return false;
    if (message)
        *message = own->GetTransactionName();
    return true;
}

bool UserTransactionUtils::AddEndOfProcessorAfterRegenerateAll(IDocument* document,
                                                               OwnerPtr<IEndOfTransactionProcessor> processor)
{
    auto* own = dynamic_cast<Document*>(document);
    if (!own || !processor)
    {
        TOLV_DEBUG_WARN(L"no document or no processor", L"platform", L"");
        return false;
    }
    own->AddEndOfTransactionProcessor(std::move(processor));
    return true;
}

bool UserTransactionUtils::RemoveEndOfProcessor(IDocument* document, Int64 processorId)
{
    auto* own = dynamic_cast<Document*>(document);
    // The null check comes first, so a missing document answers false without a call.
    return own && own->RemoveEndOfTransactionProcessor(processorId);
}

} // namespace tolv
