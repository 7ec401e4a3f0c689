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
};

} // namespace tolv
