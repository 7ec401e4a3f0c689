#pragma once

#include "PlatformExport.h"

#include <map>
#include <string>
#include <utility>

namespace tolv
{

// Translates user-visible texts by context. A text without a translation comes back unchanged.
class TOLV_PLATFORM_EXPORT TranslatorManager
{
public:
    static TranslatorManager* Get();

    std::wstring Translate(const std::wstring& context, const std::wstring& text) const;

    // Reads a table (JSON: {"context": {"source text": "translation"}}) and adds its entries.
    // False with the reason when the file can't be read or is not such a table.
    bool LoadTable(const std::wstring& filePath, std::wstring& errorMessage);
    void AddTranslation(const std::wstring& context, const std::wstring& text,
                        const std::wstring& translation);
    void Clear();

private:
    TranslatorManager() = default;
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> m_table;
};

} // namespace tolv
