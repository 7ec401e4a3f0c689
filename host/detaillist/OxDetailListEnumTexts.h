#pragma once

#include "UniIdentity.h"

#include <string>

namespace ox
{

// Integer parameters that detail lists show by the name of their value, such as the
// concrete strength grade (code 4 shows as "C30").
class OxDetailListEnumTexts
{
public:
    // The names of such parameters as columns know them.
    static bool IsEnumName(const std::wstring& name);
    static bool IsEnumDefinition(const tolv::UniIdentity& definitionUid);
    // The name of `code`; false for a code that names nothing.
    static bool GetText(int code, std::wstring& text);
};

} // namespace ox
