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

std::wstring OxDetailListDataFiles::GetDatabaseFilePath()
{
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString perUserCopy = perUser + QStringLiteral("/OxDetailList.db");
    if (!perUser.isEmpty() && QFileInfo(perUserCopy).isFile())
        return perUserCopy.toStdWString();
    const std::wstring folder = GetDataFolderPath();
    return folder.empty() ? folder : folder + L"OxDetailList.db";
}

} // namespace ox
