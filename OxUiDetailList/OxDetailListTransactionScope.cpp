/*
 * Decides once, at construction, whether to open a user transaction, a sub-transaction or nothing,
 * and Commit later acts on that stored choice.
 */
#include "OxDetailListTransactionScope.h"

#include "OxUiDebugWarn.h"

namespace ox
{

OxDetailListTransactionScope::OxDetailListTransactionScope(tolv::IDocument* pDocument,
                                                           const std::wstring& translatedName,
                                                           bool undoInsideOuter)
    : m_bJoinsOuterTransaction(tolv::IUserTransaction::IsInUserTransaction(pDocument, nullptr)),
      m_bUndoInsideOuter(undoInsideOuter)
{
    if (!m_bJoinsOuterTransaction)
        m_opTransaction = tolv::IUserTransaction::Create(pDocument, translatedName, true);
    else if (m_bUndoInsideOuter)
        m_opSubTransaction = tolv::IUserSubTransaction::Create(pDocument);
    // A plain join counts as open with both pointers empty, so it gives no warning.
    if (!IsOpen())
        OX_UI_WARN(L"事务创建失败: " + translatedName);
}

bool OxDetailListTransactionScope::Commit()
{
    // Joined without `undoInsideOuter` there is no sub-transaction, so this reports success with
    // nothing committed.
    if (m_bJoinsOuterTransaction)
        return !m_opSubTransaction || m_opSubTransaction->Commit();
    return m_opTransaction && m_opTransaction->Commit();
}

} // namespace ox
