#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

// A file-system path. '/' and '\\' are both separators; nothing is resolved against the
// working directory.
class TOLV_PLATFORM_EXPORT FilePath
{
public:
    FilePath() = default;
    explicit FilePath(std::wstring path) : m_path(std::move(path)) {}

    const std::wstring& GetFullPath() const { return m_path; }
    bool IsEmpty() const { return m_path.empty(); }

    // False for an absolute path ("/x", "\\x", "C:\\x", "C:/x"); true for any other non-empty path.
    static bool IsRelativePath(const std::wstring& path);
    // `first` and `second` joined by one separator ('/' unless `first` ends in '\\');
    // either alone when the other is empty.
    static std::wstring Combine(const std::wstring& first, const std::wstring& second);

private:
    std::wstring m_path;
};

} // namespace tolv
