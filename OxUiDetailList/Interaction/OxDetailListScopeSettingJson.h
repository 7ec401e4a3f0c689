#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace ox
{

// The JSON text of a storey or flow-section scope stored in a template. The text comes from a
// file and is outside input: nothing is read from it before its shape is checked.
class OxDetailListScopeSettingJson
{
public:
    enum class ReadResult
    {
        Read,
        // The JSON null value: what an empty selection is saved as.
        NothingStored,
        Malformed
    };

    // The value of `member` of the stored object. On Malformed, `problem` says why.
    static ReadResult ReadMember(const std::wstring& text, const char* member, Json::Value& value,
                                 std::wstring& problem);
    // The strings of a JSON array, in order; false (and `names` unchanged) unless every element
    // is a string.
    static bool ReadNames(const Json::Value& array, std::vector<std::wstring>& names);

    // The text as jsoncpp's compact writer gives it (the storey scope).
    static std::wstring WriteCompact(const Json::Value& value);
    // The text as jsoncpp's indenting writer gives it (the flow-section scope).
    static std::wstring WriteStyled(const Json::Value& value);
};

} // namespace ox
