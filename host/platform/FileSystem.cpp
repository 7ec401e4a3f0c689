#include "FileSystem.h"

#include <QDir>
#include <QStandardPaths>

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

} // namespace tolv
