#include "UserSubTransaction.h"

#include "DebugMessageMgr.h"
#include "Document.h"

namespace tolv
{

UserSubTransaction::UserSubTransaction(Document& document, std::size_t depth)
    : m_document(&document), m_depth(depth)
{
}

UserSubTransaction::~UserSubTransaction()
{
    if (Document* document = m_document.Get(); document && !m_committed)
        document->RollbackSubTransaction(m_depth);
}

bool UserSubTransaction::Commit()
{
    Document* document = m_document.Get();
    if (!document || m_committed || !document->CommitSubTransaction(m_depth))
        return false;
    m_committed = true;
    return true;
}

OwnerPtr<IUserSubTransaction> IUserSubTransaction::Create(IDocument* document)
{
    auto* own = dynamic_cast<Document*>(document);
    const std::size_t depth = own ? own->BeginSubTransaction() : 0;
    if (depth == 0)
    {
        TOLV_DEBUG_WARN(L"no open transaction for a sub-transaction", L"platform", L"");
        return nullptr;
    }
    return MakeOwner<UserSubTransaction>(*own, depth);
}

} // namespace tolv
