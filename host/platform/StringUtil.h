#pragma once

#include "PlatformExport.h"

#include <string>
#include <string_view>

namespace tolv
{

class TOLV_PLATFORM_EXPORT StringUtil
{
public:
    // Removes leading and trailing white space (Unicode spaces included).
    static std::wstring TrimSpace(const std::wstring& text);
    // Wide text to UTF-8 and back; each is the inverse of the other.
    static std::string ToString(const std::wstring& text);
    static std::wstring ToWString(std::string_view utf8);
    // The length of the well-formed UTF-8 that text starts with: no stray or missing continuation
    // bytes, no over-long forms, no encoded surrogates, nothing beyond U+10FFFF.
    static std::size_t WellFormedUtf8Length(std::string_view text);
};

} // namespace tolv
