/*
 * Records developer warnings in one process-wide list and passes each to the sink, if one is set.
 */
#include "DebugMessageMgr.h"

namespace tolv
{

DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr()
{
    static DebugMessageMgr instance;
    return &instance;
}

void DebugMessageMgr::ShowDebugWarn(const std::string& file, int line, const std::string& function,
                                    const std::wstring& message, const std::wstring& author,
                                    const std::wstring& date)
{
    // Stored first, so the sink receives the recorded entry and GetWarnings already includes it.
    m_warnings.push_back(DebugWarning{file, line, function, message, author, date});
    if (m_sink)
        m_sink(m_warnings.back());
}

} // namespace tolv
