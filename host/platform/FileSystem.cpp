#include "FileSystem.h"

#include "StringUtil.h"

#include <QDir>
#include <QStandardPaths>

#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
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

namespace
{
std::wstring SystemReason()
{
    return StringUtil::ToWString(std::strerror(errno));
}

// A new file beside target, readable as the umask allows, as a freshly saved file would be.
int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = target + ".saving-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            if (written == 0)
                errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The existing file's mode carries over, so saving never changes who may read the model.
void KeepMode(int fd, const std::string& target)
{
    struct stat status = {};
    if (stat(target.c_str(), &status) == 0)
        fchmod(fd, status.st_mode & 07777);
}
} // namespace

bool FileSystem::WriteFileAtomically(const std::wstring& path, std::string_view content, std::wstring& reason)
{
    return WriteFileAtomically(
        path, [content](const PieceWriter& write) { return write(content); }, reason);
}

bool FileSystem::WriteFileAtomically(const std::wstring& path,
                                     const std::function<bool(const PieceWriter&)>& produce,
                                     std::wstring& reason)
{
    if (path.empty())
    {
        reason = L"no file name";
        return false;
    }
    const QFileInfo info(QString::fromStdWString(path));
    if (info.isDir())
    {
        reason = L"is a folder";
        return false;
    }
    const std::string target = StringUtil::ToString(
        (info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.filePath()).toStdWString());
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
    {
        reason = SystemReason();
        return false;
    }
    KeepMode(fd, target);
    bool ok = produce([fd](std::string_view piece) { return WriteAll(fd, piece); }) && fsync(fd) == 0;
    if (!ok)
        reason = SystemReason();
    if (close(fd) != 0 && ok)
    {
        reason = SystemReason();
        ok = false;
    }
    if (ok && rename(temporary.c_str(), target.c_str()) != 0)
    {
        reason = SystemReason();
        ok = false;
    }
    if (!ok)
        unlink(temporary.c_str());
    return ok;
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
        reason = SystemReason();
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
        reason = SystemReason();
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
