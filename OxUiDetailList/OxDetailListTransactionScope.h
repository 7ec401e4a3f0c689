#pragma once

#include "IUserSubTransaction.h"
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
    // With `undoInsideOuter`, dropping the scope uncommitted inside a caller's transaction also
    // undoes what was changed through it (a sub-transaction), and only that.
    OxDetailListTransactionScope(tolv::IDocument* pDocument, const std::wstring& translatedName,
                                 bool undoInsideOuter = false);

    // False when no transaction could be opened (nor joined): the document must not be changed.
    bool IsOpen() const
    {
        return m_bJoinsOuterTransaction ? !m_bUndoInsideOuter || m_opSubTransaction : bool(m_opTransaction);
    }
    // True when the changes stand: committed here, or left to the outer transaction's owner.
    bool Commit();
    // Whether the changes belong to a transaction of a caller.
    bool JoinsOuterTransaction() const { return m_bJoinsOuterTransaction; }

private:
    bool m_bJoinsOuterTransaction;
    bool m_bUndoInsideOuter;
    tolv::OwnerPtr<tolv::IUserTransaction> m_opTransaction;
    tolv::OwnerPtr<tolv::IUserSubTransaction> m_opSubTransaction;
};

} // namespace ox
