#pragma once

#include "OxLibExport.h"
#include "PexActionRecord.h"

#include <string>
#include <vector>

namespace pex
{

// The usage-log client: keeps every action of this run (tests read them back) and, once the
// application has named a log file, appends each action to it as a line of text.
class OX_LIB_EXPORT PexClientUtil
{
public:
    static bool InsertAnotherActionAndLog(const std::wstring& action, const std::wstring& group, bool logNow,
                                          const PexActionProperties& properties,
                                          const PexActionProperties& extraProperties);

    static const std::vector<PexActionRecord>& GetRecordedActions();
    static void ClearRecordedActions();

    // An empty path stops writing. The file is appended to, never truncated.
    static void SetLogFilePath(const std::wstring& path);
    static std::wstring GetLogFilePath();
};

} // namespace pex
