#include "FileSystem.h"

#include "StringUtil.h"

#include <QDir>
#include <QStandardPaths>

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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
const wchar_t NotARegularFile[] = L"is not a regular file (a device, pipe or socket)";
// A temporary file is named after its target: "<target>.saving-<process>-<count>".
const char SavingMark[] = ".saving-";
// The mark and two numbers of at most ten digits each.
constexpr std::size_t LongestSuffix = sizeof(SavingMark) - 1 + 10 + 1 + 10;

// Call it right after the failure, before another call can change errno.
std::wstring SystemReason()
{
    return StringUtil::ToWString(std::strerror(errno));
}

std::uint64_t Digest(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

// What the temporary files of writes of a file name begin with: the name itself, or, for a
// name too long to take the suffix, as much of it as fits and a digest of the whole.
std::string TemporaryStem(const std::string& name)
{
    if (name.size() + LongestSuffix <= NAME_MAX)
        return name;
    char digest[18];
    std::snprintf(digest, sizeof digest, "~%016llx", static_cast<unsigned long long>(Digest(name)));
    std::size_t kept = NAME_MAX - LongestSuffix - (sizeof digest - 1);
    // A character is never cut in two.
    while (kept > 0 && (static_cast<unsigned char>(name[kept]) & 0xC0) == 0x80)
        --kept;
    return name.substr(0, kept) + digest;
}

// The process that wrote a temporary file, from what follows the stem and the mark:
// "<process>-<count>".
bool WriterOf(std::string_view rest, pid_t& pid)
{
    const std::size_t dash = rest.find('-');
    const auto allDigits = [](std::string_view digits)
    {
        return !digits.empty() && digits.size() <= 10 &&
               std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) ||
        !allDigits(rest.substr(dash + 1)))
        return false;
    const unsigned long long number = std::stoull(std::string(rest.substr(0, dash)));
    if (number == 0 || number > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()))
        return false;
    pid = static_cast<pid_t>(number);
    return true;
}

// Removes the temporary files that writes of the same file left when their process was
// killed. A file of a process that still runs is its write in progress, and stays.
void RemoveLeftovers(const std::string& folder, const std::string& stem)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const std::string prefix = stem + SavingMark;
    while (const dirent* entry = readdir(dir))
    {
        const std::string_view name = entry->d_name;
        pid_t writer = 0;
        if (name.compare(0, prefix.size(), prefix) != 0 || !WriterOf(name.substr(prefix.size()), writer) ||
            writer == getpid())
            continue;
        if (kill(writer, 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

// A new file beside target, readable as the umask allows, as a freshly saved file would be.
int CreateTemporaryBeside(const std::string& target, std::string& temporary)
{
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string stem = TemporaryStem(target.substr(folder.size()));
    RemoveLeftovers(folder, stem);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        temporary = folder + stem + SavingMark + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Whether an existing target may be replaced: only a regular file that its mode lets be
// written. The mode is looked at even where the process could write anyway, as the superuser
// can: a file made read-only is one its user wants kept.
bool MayReplace(const std::string& target, std::wstring& reason)
{
    struct stat status = {};
    if (stat(target.c_str(), &status) != 0)
        return true;
    if (!S_ISREG(status.st_mode))
    {
        reason = NotARegularFile;
        return false;
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    {
        reason = L"is read-only";
        return false;
    }
    if (access(target.c_str(), W_OK) != 0)
    {
        reason = SystemReason();
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = write(fd, content.data(), content.size());
        // A signal came before a byte was written, so the same write is repeated.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
        {
            // A write of 0 bytes sets no errno, so one is supplied for SystemReason to report.
            if (written == 0)
                errno = EIO;
            return false;
        }
        // One write may take only part of the content: after 4096 of 10000 bytes, 5904 remain for
        // the next round.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The existing file's mode carries over, so saving never changes who may read the model.
void KeepMode(int fd, const std::string& target)
{
    struct stat status = {};
    // The mask drops the file-type bits, so 0100644 becomes 0644. When there is no old file, stat
    // fails and the mode from the umask stays.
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
    if (!MayReplace(target, reason))
        return false;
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
        reason = NotARegularFile;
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
