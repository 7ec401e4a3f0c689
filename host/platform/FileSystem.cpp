#include "FileSystem.h"

#include "StringUtil.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace tolv
{

std::wstring FileSystem::GetAppDataDirPath()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (path.isEmpty())
        return std::wstring();
    QDir().mkpath(path);
    return QDir::cleanPath(path).toStdWString();
}

bool FileSystem::CheckInputFile(const std::wstring& path, long long maxBytes, std::wstring& reason)
{
    if (path.empty())
    {
        reason = L"no file name";
        return false;
    }
    const std::string native = StringUtil::ToString(path);
    struct stat status = {};
    if (stat(native.c_str(), &status) != 0)
    {
        reason = StringUtil::ToWString(std::strerror(errno));
        return false;
    }
    if (S_ISDIR(status.st_mode))
    {
        reason = L"is a folder, not a file";
        return false;
    }
    if (!S_ISREG(status.st_mode))
    {
        reason = L"is not a regular file (a device, pipe or socket)";
        return false;
    }
    if (access(native.c_str(), R_OK) != 0)
    {
        reason = StringUtil::ToWString(std::strerror(errno));
        return false;
    }
    if (maxBytes > 0 && status.st_size > maxBytes)
    {
        reason = L"is " + std::to_wstring(static_cast<long long>(status.st_size)) +
                 L" bytes, more than the " + std::to_wstring(maxBytes) +
                 L" bytes a file of this kind may have";
        return false;
    }
    return true;
}

} // namespace tolv
