#pragma once

#include <QString>

#include <string>

namespace ox
{

// The menu texts of the commands the application knows; others show their identifier.
class OxCommandLabels
{
public:
    static QString GetLabel(const std::wstring& commandId);
};

} // namespace ox
