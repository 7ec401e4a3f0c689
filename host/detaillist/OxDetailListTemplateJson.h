#pragma once

#include "OxDetailListTemplateConfiguration.h"

#include <json/value.h>

#include <string>

namespace ox
{

// The stored form of a template in the model file.
class OxDetailListTemplateJson
{
public:
    static void Save(const std::wstring& name, const OxDetailListTemplateConfiguration& configuration,
                     Json::Value& data);
    // False with the reason when `data` is not a stored template; the outputs are then unchanged.
    static bool Load(const Json::Value& data, std::wstring& name,
                     OxDetailListTemplateConfiguration& configuration, std::wstring& errorMessage);

    static Json::Value SaveCell(const OxDetailListDisplayCellInfo& cell);
};

} // namespace ox
