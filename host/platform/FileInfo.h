#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

// What is at a path, read once when built. An empty or relative path is never looked up.
class TOLV_PLATFORM_EXPORT FileInfo
{
public:
    explicit FileInfo(const std::wstring& path);

    bool Exists() const { return m_exists; }
    bool IsFile() const { return m_isFile; }
    bool IsDirectory() const { return m_isDirectory; }
    long long GetSize() const { return m_size; }

private:
    bool m_exists = false;
    bool m_isFile = false;
    bool m_isDirectory = false;
    long long m_size = 0;
};

} // namespace tolv
