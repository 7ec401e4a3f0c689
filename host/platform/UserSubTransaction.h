/*
 * Declares the object that holds one open sub-transaction by its serial and watches the document
 * weakly.
 */
#pragma once

#include "IUserSubTransaction.h"
#include "Int64.h"
#include "WeakReferenceable.h"

namespace tolv
{

class Document;

class UserSubTransaction final : public IUserSubTransaction
{
public:
    UserSubTransaction(Document& document, Int64 serial);
    ~UserSubTransaction() override;
    // A copy would roll back the same serial a second time.
    UserSubTransaction(const UserSubTransaction&) = delete;
    UserSubTransaction& operator=(const UserSubTransaction&) = delete;

    bool Commit() override;

private:
    WeakPtr<Document> m_document;
    Int64 m_serial;
    bool m_committed = false;
};

} // namespace tolv
