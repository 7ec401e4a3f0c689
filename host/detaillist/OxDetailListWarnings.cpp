/*
 * Gathers distinct messages in the order they first arrive and sends them out together under a
 * table's name.
 */
#include "OxDetailListWarnings.h"

#include "DebugMessageMgr.h"

namespace ox
{

void OxDetailListWarnings::Add(const std::wstring& message)
{
    if (m_seen.insert(message).second)
        m_messages.push_back(message);
}

void OxDetailListWarnings::AddAll(const OxDetailListWarnings& other)
{
    for (const std::wstring& message : other.m_messages)
        Add(message);
}

void OxDetailListWarnings::Issue(const std::wstring& tableName)
{
    for (const std::wstring& message : m_messages)
        TOLV_DEBUG_WARN(L"明细表“" + tableName + L"”：" + message, L"", L"");
    // Both are cleared together: a text left in m_seen would be dropped by the next Add.
    m_messages.clear();
    m_seen.clear();
}

} // namespace ox
