#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

class TOLV_PLATFORM_EXPORT StringUtil
{
public:
    // Removes leading and trailing white space (Unicode spaces included).
    static std::wstring TrimSpace(const std::wstring& text);
    // Wide text to UTF-8 and back; each is the inverse of the other.
    static std::string ToString(const std::wstring& text);
    static std::wstring ToWString(const std::string& utf8);
};

} // namespace tolv
