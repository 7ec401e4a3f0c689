#pragma once

#include "OxDetailListValueStorageType.h"

#include <cstddef>
#include <string>

namespace tolv
{
class IDocument;
class IParameter;
} // namespace tolv

namespace ox
{

// Naming rules of detail lists and the value types of parameters.
class OxDetailListUtil
{
public:
    // Longest name a detail list may have, in characters.
    static constexpr std::size_t MaxNameLength = 64;

    // `baseName` if no detail list of the document is named so, otherwise the first of
    // baseName1, baseName2, ... that none is named; the base is shortened so that the result
    // stays a valid length. Empty (with a developer warning) without a document or base name.
    static std::wstring GetAvailableTableName(const tolv::IDocument* document, const std::wstring& baseName);
    // As GetAvailableTableName, with `separator` between the base and the number.
    static std::wstring GenerateDefaultNameByBaseName(const tolv::IDocument* document,
                                                      const std::wstring& baseName,
                                                      const std::wstring& separator);
    // False, with a message to show to the user, for an empty name, a name some detail list
    // of the document has, a name over MaxNameLength characters, or one with a character
    // that a file name cannot hold or one that is invisible or turns the text's direction.
    static bool IsDetailListNameValid(const tolv::IDocument* document, const std::wstring& name,
                                      std::wstring& message);
    // Whether an integer parameter of this name shows as the name of its value (as text).
    static bool IsEnumParamNeedDisplayAsString(const std::wstring& name);
    // The detail-list value type of the parameter's storage: yes/no 1, integer 2, decimal 3,
    // text 4; 0 for none or an invalid parameter.
    static OxDetailListValueStorageType GetParametertValueType(const tolv::IParameter* parameter);
};

} // namespace ox
