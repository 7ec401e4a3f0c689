/*
 * Declares the guard of a document's transaction, which keeps its own copy of the name so that
 * GetName works after the document is gone.
 */
#pragma once

#include "IUserTransaction.h"
#include "WeakReferenceable.h"

namespace tolv
{

class Document;

class UserTransaction final : public IUserTransaction
{
public:
    UserTransaction(Document& document, std::wstring name);
    ~UserTransaction() override;
    UserTransaction(const UserTransaction&) = delete;
    UserTransaction& operator=(const UserTransaction&) = delete;

    std::wstring GetName() const override { return m_name; }
    bool Commit() override;
    bool IsCommitted() const override { return m_committed; }

private:
    WeakPtr<Document> m_document;
    std::wstring m_name;
    // While false, the destructor rolls back the transaction of a document that still lives.
    bool m_committed = false;
};

} // namespace tolv
