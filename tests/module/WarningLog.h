/*
 * Gives tests the warning texts held by the shared debug message manager; clear it just before the
 * step under test, since older warnings would otherwise be counted too.
 */
#pragma once

#include "DebugMessageMgr.h"

#include <string>
#include <vector>

// The developer warnings raised since the last Clear, oldest first.
class WarningLog
{
public:
    WarningLog() { Clear(); }

    static void Clear() { tolv::DebugMessageMgr::GetDebugMessageMgr()->ClearWarnings(); }

    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> messages;
        for (const tolv::DebugWarning& warning : tolv::DebugMessageMgr::GetDebugMessageMgr()->GetWarnings())
            messages.push_back(warning.message);
        return messages;
    }
};
