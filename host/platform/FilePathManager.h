#pragma once

#include "FilePath.h"
#include "PlatformExport.h"

namespace tolv
{

// The application's folders. Each may be empty when it can't be found.
class TOLV_PLATFORM_EXPORT FilePathManager
{
public:
    static FilePathManager* Get();

    // The folder of the running executable.
    FilePath GetExecutableFolderPath() const;
    FilePath GetAppDataFolderPath() const;
    FilePath GetUserDocumentsFolderPath() const;
    // "logs" under the application-data folder.
    FilePath GetLogsFolderPath() const;

private:
    FilePathManager() = default;
};

} // namespace tolv
