/*
 * Builds the paths of the catalogue and database files from the executable's directory and the
 * user's local data location. An unknown executable directory is passed on as an empty path.
 */
#include "OxDetailListDataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ox
{

namespace
{
QString ExecutableDirectory()
{
    // applicationDirPath needs an application object. Without one the process link is resolved and
    // its last segment cut off: /opt/app/tool gives /opt/app.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Tools that run without an application object still find their own executable.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}
} // namespace

std::wstring OxDetailListDataFiles::GetDataFolderPath()
{
    const QString directory = ExecutableDirectory();
    if (directory.isEmpty())
        return std::wstring();
    return (directory + QStringLiteral("/OxDetailList/")).toStdWString();
}

std::wstring OxDetailListDataFiles::GetCategoriesFilePath()
{
    const std::wstring folder = GetDataFolderPath();
    return folder.empty() ? folder : folder + L"DetailListCategories.xml";
}

std::vector<std::wstring> OxDetailListDataFiles::GetDatabaseFilePaths()
{
    std::vector<std::wstring> paths;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString perUserCopy = perUser + QStringLiteral("/OxDetailList.db");
    // An empty location would turn the path into "/OxDetailList.db" at the file system root, hence
    // the first test. The data folder's file below is listed without checking that it exists.
    if (!perUser.isEmpty() && QFileInfo(perUserCopy).isFile())
        paths.push_back(perUserCopy.toStdWString());
    const std::wstring folder = GetDataFolderPath();
    if (!folder.empty())
        paths.push_back(folder + L"OxDetailList.db");
    return paths;
}

} // namespace ox
