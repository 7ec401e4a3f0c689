#pragma once

#include "PlatformExport.h"

#include <functional>
#include <string>
#include <vector>

namespace tolv
{

// One developer warning: where it was raised and what it says.
struct DebugWarning
{
    std::string file;
    int line = 0;
    std::string function;
    std::wstring message;
    std::wstring author;
    std::wstring date;
};

// Collects developer warnings. Every warning is recorded (tests assert on them); the
// application installs a sink that prints each with its file and line.
class TOLV_PLATFORM_EXPORT DebugMessageMgr
{
public:
    using Sink = std::function<void(const DebugWarning&)>;

    static DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const std::string& file, int line, const std::string& function,
                       const std::wstring& message, const std::wstring& author = std::wstring(),
                       const std::wstring& date = std::wstring());

    const std::vector<DebugWarning>& GetWarnings() const { return m_warnings; }
    void ClearWarnings() { m_warnings.clear(); }
    void SetSink(Sink sink) { m_sink = std::move(sink); }

private:
    DebugMessageMgr() = default;

    std::vector<DebugWarning> m_warnings;
    Sink m_sink;
};

} // namespace tolv

// Raises a developer warning at the calling place.
#define TOLV_DEBUG_WARN(message, author, date)                                                               \
    ::tolv::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(__FILE__, __LINE__, __func__, (message),    \
                                                                 (author), (date))
