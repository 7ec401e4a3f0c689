#pragma once

#include <map>
#include <string>

namespace pex
{

using PexActionProperties = std::map<std::wstring, std::wstring>;

// One user action as the usage-log client received it.
struct PexActionRecord
{
    std::wstring action;
    std::wstring group;
    bool logNow = false;
    PexActionProperties properties;
    PexActionProperties extraProperties;
};

} // namespace pex
