#include "OxDetailListTransactionScope.h"

#include "OxUiDebugWarn.h"

namespace ox
{

OxDetailListTransactionScope::OxDetailListTransactionScope(tolv::IDocument* pDocument,
                                                           const std::wstring& translatedName)
    : m_bJoinsOuterTransaction(tolv::IUserTransaction::IsInUserTransaction(pDocument, nullptr))
{
    if (!m_bJoinsOuterTransaction)
        m_opTransaction = tolv::IUserTransaction::Create(pDocument, translatedName, true);
    if (!IsOpen())
        OX_UI_WARN(L"事务创建失败: " + translatedName);
}

bool OxDetailListTransactionScope::Commit()
{
    if (m_bJoinsOuterTransaction)
        return true;
    return m_opTransaction && m_opTransaction->Commit();
}

} // namespace ox
