#include "OxDetailListDataFolder.h"

#include "OxUiDebugWarn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ox
{
namespace
{

const QString DbFileName = QStringLiteral("OxDetailList.db");
const QString DbSourceInDataFolder = QStringLiteral("OxDetailList/OxDetailList.db");

QString ProcessExecutablePath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

// A leftover of an earlier failed provisioning (an empty file, an empty folder) is taken away so
// that a proper copy can take its place; anything else stays as it is.
bool RemoveUnusableTarget(const QFileInfo& target)
{
    OX_UI_WARN(L"OxDetailList.db副本不是有效的数据库文件，将重新拷贝: " + target.filePath().toStdWString());
    const bool removed = target.isDir() ? QDir().rmdir(target.filePath()) : QFile::remove(target.filePath());
    if (!removed)
        OX_UI_WARN(L"无法替换OxDetailList.db副本: " + target.filePath().toStdWString());
    return removed;
}

bool IsUsableCopy(const QFileInfo& target)
{
    return target.isFile() && target.size() > 0;
}

} // namespace

std::wstring GetDirectoryOfPath(const std::wstring& filePath)
{
    const std::wstring::size_type lastSeparator = filePath.find_last_of(L"/\\");
    if (lastSeparator == std::wstring::npos)
        return std::wstring();
    return filePath.substr(0, lastSeparator + 1);
}

std::wstring GetExecutableDirectory()
{
    return GetDirectoryOfPath(ProcessExecutablePath().toStdWString());
}

void ProvisionDetailListDb(const QString& userDataLocation, const std::wstring& executableDirectory)
{
    if (userDataLocation.isEmpty())
    {
        OX_UI_WARN(L"用户数据目录为空，无法拷贝OxDetailList.db数据库文件");
        return;
    }
    if (!QDir(userDataLocation).exists() && !QDir().mkpath(userDataLocation))
        OX_UI_WARN(L"创建目录:" + userDataLocation.toStdWString() + L"失败!");

    const QFileInfo target(userDataLocation + QLatin1Char('/') + DbFileName);
    if (IsUsableCopy(target))
        return;
    if ((target.exists() || target.isSymLink()) && !RemoveUnusableTarget(target))
        return;

    // Without the executable's directory there is nothing to copy from; the working directory is
    // never a substitute.
    QString directory =
        QString::fromStdWString(executableDirectory).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (directory.isEmpty() || QDir::isRelativePath(directory))
    {
        OX_UI_WARN(L"可执行文件目录未知，无法查找OxDetailList.db数据库文件");
        return;
    }
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    const QString source = directory + DbSourceInDataFolder;
    if (!QFileInfo(source).isFile())
    {
        OX_UI_WARN(L"OxDetailList.db数据库文件不存在");
        return;
    }
    if (!QFile::copy(source, target.filePath()))
        OX_UI_WARN(L"拷贝OxDetailList.db数据库文件失败");
}

} // namespace ox
