#pragma once

#include "PlatformExport.h"

#include <functional>
#include <string>
#include <string_view>

namespace tolv
{

class TOLV_PLATFORM_EXPORT FileSystem
{
public:
    // The per-user application-data folder (created when missing), without a trailing separator.
    static std::wstring GetAppDataDirPath();
    // Whether the path names a regular file this process may read, of at most maxBytes when
    // maxBytes is positive; otherwise reason says why not (the system's own words where it
    // gave them). Folders, devices and pipes are refused before anything tries to read them.
    static bool CheckInputFile(const std::wstring& path, long long maxBytes, std::wstring& reason);
    // Replaces the file at path with content whole, or leaves it as it was: the content goes
    // to a new file beside it, reaches the disk, and only then takes the file's name (the
    // name a symbolic link points to, for a link). On failure reason gives the system's cause,
    // such as "No space left on device".
    static bool WriteFileAtomically(const std::wstring& path, std::string_view content, std::wstring& reason);
    // Hands its writer to a producer that writes the content piece by piece, so that a large
    // content needs no copy in memory; the producer stops at the first piece not written and
    // answers whether it wrote everything. Otherwise as above.
    using PieceWriter = std::function<bool(std::string_view piece)>;
    static bool WriteFileAtomically(const std::wstring& path,
                                    const std::function<bool(const PieceWriter&)>& produce,
                                    std::wstring& reason);
};

} // namespace tolv
