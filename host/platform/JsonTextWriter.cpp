/*
 * Builds JSON by appending straight to the caller's string, with no tree in between. The value
 * methods first go through BeforeValue, which decides on a comma from a stack with one flag per
 * open container. Key writes its text as a string and sets m_afterKey, so that the value behind
 * the colon gets no comma. The caller must pair each Begin with its End and give a Key before each
 * object member.
 */
#include "JsonTextWriter.h"

#include <charconv>
#include <cmath>

namespace tolv
{

void JsonTextWriter::BeforeValue()
{
    // The comma of a member was placed with its key, so the value only clears the flag: in
    // {"a":1,"b":2} the comma comes before "b", not before 2.
    if (m_afterKey)
    {
        m_afterKey = false;
        return;
    }
    if (!m_hasValue.empty())
    {
        if (m_hasValue.back())
            m_text += ',';
        m_hasValue.back() = true;
    }
}

void JsonTextWriter::Open(char c)
{
    BeforeValue();
    m_text += c;
    // Pushed after BeforeValue, which has to mark the enclosing container as filled, not the new
    // one.
    m_hasValue.push_back(false);
}

JsonTextWriter& JsonTextWriter::BeginObject()
{
    Open('{');
    return *this;
}

JsonTextWriter& JsonTextWriter::EndObject()
{
    // Needs an open container, as pop_back on an empty vector is undefined. The parent's flag was
    // set when this object opened, so a following sibling gets its comma.
    m_hasValue.pop_back();
    m_text += '}';
    return *this;
}

JsonTextWriter& JsonTextWriter::BeginArray()
{
    Open('[');
    return *this;
}

JsonTextWriter& JsonTextWriter::EndArray()
{
    m_hasValue.pop_back();
    m_text += ']';
    return *this;
}

JsonTextWriter& JsonTextWriter::Key(std::string_view key)
{
    String(key);
    m_text += ':';
    // Set only after String has run, since its BeforeValue would clear the flag and leave the
    // value to get a comma after the colon.
    m_afterKey = true;
    return *this;
}

JsonTextWriter& JsonTextWriter::String(std::string_view value)
{
    BeforeValue();
    static const char* const kHex = "0123456789abcdef";
    m_text += '"';
    for (const char c : value)
    {
        // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 are negative and
        // would pass the test below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
        {
            m_text += '\\';
            m_text += c;
        }
        else if (c == '\n')
            m_text += "\\n";
        else if (c == '\t')
            m_text += "\\t";
        else if (c == '\r')
            m_text += "\\r";
        else if (byte < 0x20)
        {
            m_text += "\\u00";
            m_text += kHex[byte >> 4];
            m_text += kHex[byte & 0xF];
        }
        else
            m_text += c;
    }
    m_text += '"';
    return *this;
}

JsonTextWriter& JsonTextWriter::Int(long long value)
{
    BeforeValue();
    m_text += std::to_string(value);
    return *this;
}

JsonTextWriter& JsonTextWriter::Double(double value)
{
    BeforeValue();
    // JSON has no infinities or NaN; the platform never stores them, but a file stays valid.
    if (!std::isfinite(value))
        value = 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the text ends at result.ptr. The shortest form of a
    // double takes at most 24 characters, which fits the buffer.
    m_text.append(buffer, result.ptr);
    return *this;
}

JsonTextWriter& JsonTextWriter::Bool(bool value)
{
    BeforeValue();
    m_text += value ? "true" : "false";
    return *this;
}

JsonTextWriter& JsonTextWriter::Raw(std::string_view json)
{
    BeforeValue();
    m_text += json;
    return *this;
}

} // namespace tolv
