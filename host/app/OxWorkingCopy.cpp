#include "OxWorkingCopy.h"

#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ox
{

QString OxWorkingCopy::GetPath()
{
    const QString folder = QString::fromStdWString(tolv::FileSystem::GetAppDataDirPath());
    return folder.isEmpty() ? QString() : QDir(folder).filePath("building.oxmodel");
}

QString OxWorkingCopy::Prepare(const QString& samplePath, QString& errorMessage)
{
    const QString path = GetPath();
    if (path.isEmpty())
    {
        errorMessage = QString::fromUtf8("没有用户数据文件夹，无法建立示例模型的副本");
        return QString();
    }
    if (QFileInfo(path).isFile())
        return path;
    QFile sample(samplePath);
    // QFile::copy writes a temporary file and renames it, so a failed copy leaves none behind.
    if (!sample.copy(path))
    {
        errorMessage =
            QString::fromUtf8("无法把示例模型 %1 复制到 %2：%3").arg(samplePath, path, sample.errorString());
        return QString();
    }
    // The copy is the user's to save into, whatever the sample's own permissions.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    return path;
}

} // namespace ox
