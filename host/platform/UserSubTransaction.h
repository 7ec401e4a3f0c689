#pragma once

#include "IUserSubTransaction.h"
#include "WeakReferenceable.h"

#include <cstddef>

namespace tolv
{

class Document;

class UserSubTransaction final : public IUserSubTransaction
{
public:
    UserSubTransaction(Document& document, std::size_t depth);
    ~UserSubTransaction() override;
    UserSubTransaction(const UserSubTransaction&) = delete;
    UserSubTransaction& operator=(const UserSubTransaction&) = delete;

    bool Commit() override;

private:
    WeakPtr<Document> m_document;
    std::size_t m_depth;
    bool m_committed = false;
};

} // namespace tolv
