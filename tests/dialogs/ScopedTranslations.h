#pragma once

#include "TranslatorManager.h"

#include <initializer_list>
#include <string>
#include <utility>

// Translations of the module's context "OxUiTable" for one test; the table is emptied after.
class ScopedTranslations
{
public:
    ScopedTranslations(std::initializer_list<std::pair<std::wstring, std::wstring>> translations)
    {
        for (const auto& translation : translations)
            tolv::TranslatorManager::Get()->AddTranslation(L"OxUiTable", translation.first,
                                                           translation.second);
    }
    ~ScopedTranslations() { tolv::TranslatorManager::Get()->Clear(); }
    ScopedTranslations(const ScopedTranslations&) = delete;
    ScopedTranslations& operator=(const ScopedTranslations&) = delete;
};
