#pragma once

#include "Guid.h"
#include "PlatformExport.h"

#include <string>

namespace tolv
{

class TOLV_PLATFORM_EXPORT GuidUtils
{
public:
    // Parses "{8-4-4-4-12}" with or without braces, any case. Text that is not a GUID gives
    // the all-zero GUID (callers pass texts they wrote themselves).
    static GUID FromString(const std::wstring& text);
    // Like FromString, but says whether the text was a GUID.
    static bool TryParse(const std::wstring& text, GUID& guid);
    static std::wstring ToString(const GUID& guid);
    static GUID Generate();
};

} // namespace tolv
