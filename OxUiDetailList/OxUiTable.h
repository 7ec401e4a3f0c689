#pragma once

#include <QString>

#include <string>

namespace ox
{

// The module's name with the host's command manager, and the context of all its translations.
inline constexpr const wchar_t* OxUiTableModuleName = L"OxUiTable";

// The command parameters that name a detail list's template and table (element id values).
inline constexpr const wchar_t* DetailListTemplateIdParameter = L"DetailListTemplateId";
inline constexpr const wchar_t* DetailListTableIdParameter = L"DetailListTableId";

// A user-visible text through the host's translator, context "OxUiTable".
std::wstring OxUiTableTr(const std::wstring& text);
QString OxUiTableTrQ(const std::wstring& text);

// The designer forms' translation function (uic's --tr): their texts come as UTF-8.
QString OxUiTableFormTr(const char* utf8Text, const char* disambiguation = nullptr);

} // namespace ox
