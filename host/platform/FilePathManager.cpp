/*
 * Finds the application's folders from the running process, Qt's standard locations and
 * FileSystem. Nothing is remembered, so each call asks again.
 */
#include "FilePathManager.h"

#include "FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tolv
{

FilePathManager* FilePathManager::Get()
{
    static FilePathManager manager;
    return &manager;
}

FilePath FilePathManager::GetExecutableFolderPath() const
{
    // The link names the executable even before a QCoreApplication exists.
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    // Empty when the link can't be read, which then gives an empty path.
    const QString target = executable.symLinkTarget();
    return FilePath(target.isEmpty() ? std::wstring() : QFileInfo(target).absolutePath().toStdWString());
}

FilePath FilePathManager::GetAppDataFolderPath() const
{
    return FilePath(FileSystem::GetAppDataDirPath());
}

FilePath FilePathManager::GetUserDocumentsFolderPath() const
{
    return FilePath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdWString());
}

FilePath FilePathManager::GetLogsFolderPath() const
{
    const std::wstring appData = FileSystem::GetAppDataDirPath();
    // Without this check Combine would return "logs" alone, a path relative to the working
    // directory.
    if (appData.empty())
        return FilePath();
    const std::wstring logs = FilePath::Combine(appData, L"logs");
    // mkpath is content with a folder that is already there, so asking repeatedly does no harm.
    QDir().mkpath(QString::fromStdWString(logs));
    return FilePath(logs);
}

} // namespace tolv
