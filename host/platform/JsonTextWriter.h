#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolv
{

// Appends compact JSON to a text: commas and colons placed, strings escaped (UTF-8 kept
// as it is), doubles in the shortest form that reads back to the same value.
class JsonTextWriter
{
public:
    explicit JsonTextWriter(std::string& text) : m_text(text) {}

    JsonTextWriter& BeginObject();
    JsonTextWriter& EndObject();
    JsonTextWriter& BeginArray();
    JsonTextWriter& EndArray();
    JsonTextWriter& Key(std::string_view key);
    JsonTextWriter& String(std::string_view value);
    JsonTextWriter& Int(long long value);
    JsonTextWriter& Double(double value);
    JsonTextWriter& Bool(bool value);
    // A value already written as JSON.
    JsonTextWriter& Raw(std::string_view json);

private:
    void BeforeValue();
    void Open(char c);

    std::string& m_text;
    // Per open container: whether it holds a value yet.
    std::vector<bool> m_hasValue;
    bool m_afterKey = false;
};

} // namespace tolv
