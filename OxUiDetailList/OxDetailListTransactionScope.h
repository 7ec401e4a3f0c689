#pragma once

#include "IUserTransaction.h"
#include "OwnerPtr.h"

#include <string>

namespace tolv
{
class IDocument;
}

namespace ox
{

// The panel's way with transactions: a user transaction is opened only when the document is not
// in one yet, and only a transaction opened here is committed here; changes made inside an outer
// transaction are left to its owner. Dropping the scope uncommitted rolls back what it opened.
class OxDetailListTransactionScope
{
public:
    OxDetailListTransactionScope(tolv::IDocument* pDocument, const std::wstring& translatedName);

    // False when no transaction could be opened (nor joined): the document must not be changed.
    bool IsOpen() const { return m_bJoinsOuterTransaction || m_opTransaction; }
    // True when the changes stand: committed here, or left to the outer transaction's owner.
    bool Commit();
    // Whether the changes belong to a transaction of a caller.
    bool JoinsOuterTransaction() const { return m_bJoinsOuterTransaction; }

private:
    bool m_bJoinsOuterTransaction;
    tolv::OwnerPtr<tolv::IUserTransaction> m_opTransaction;
};

} // namespace ox
