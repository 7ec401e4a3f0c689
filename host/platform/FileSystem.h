#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

class TOLV_PLATFORM_EXPORT FileSystem
{
public:
    // The per-user application-data folder (created when missing), without a trailing separator.
    static std::wstring GetAppDataDirPath();
    // Whether the path names a regular file this process may read, of at most maxBytes when
    // maxBytes is positive; otherwise reason says why not (the system's own words where it
    // gave them). Folders, devices and pipes are refused before anything tries to read them.
    static bool CheckInputFile(const std::wstring& path, long long maxBytes, std::wstring& reason);
};

} // namespace tolv
