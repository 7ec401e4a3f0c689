/*
 * Reads existence, kind and size through QFileInfo, which follows symbolic links, so a link
 * reports on its target.
 */
#include "FileInfo.h"

#include "FilePath.h"

#include <QFileInfo>

namespace tolv
{

FileInfo::FileInfo(const std::wstring& path)
{
    // Returning here leaves the defaults: nothing exists, size 0.
    if (path.empty() || FilePath::IsRelativePath(path))
        return;
    const QFileInfo info(QString::fromStdWString(path));
    m_exists = info.exists();
    m_isFile = info.isFile();
    m_isDirectory = info.isDir();
    m_size = m_isFile ? info.size() : 0;
}

} // namespace tolv
