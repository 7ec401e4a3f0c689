#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolv
{

// Reads JSON text in place, value by value, without building a tree: the model reader walks
// a file of hundreds of thousands of elements with it. Every read checks the syntax; the
// first fault stops the cursor and is kept with its byte offset. Numbers are read
// locale-independently; strings come back as UTF-8 with escapes resolved.
class JsonCursor
{
public:
    enum class Kind
    {
        Object,
        Array,
        String,
        Number,
        True,
        False,
        Null,
        End,     // nothing but white space is left
        Invalid, // not the start of a value
    };

    // Deeper nesting is refused (the reader recurses once per level).
    static constexpr int kMaxDepth = 256;

    JsonCursor(std::string_view text, std::size_t baseOffset = 0);

    // The kind of the next value, after white space; consumes nothing.
    Kind Peek();

    // Objects: BeginObject, then NextMember until it answers false (at the closing brace,
    // or on a fault: see HasFailed).
    bool BeginObject();
    bool NextMember(std::string& key);
    // The same, the key seen in the text where it stands when it holds no escape (else
    // resolved into `scratch`); it stays valid while the text and `scratch` do.
    bool NextMember(std::string_view& key, std::string& scratch);
    // Arrays: BeginArray, then NextItem until it answers false.
    bool BeginArray();
    bool NextItem();

    bool ReadString(std::string& value);
    // As ReadString, the value seen in place as NextMember sees a key.
    bool ReadString(std::string_view& value, std::string& scratch);
    bool ReadNumber(double& value);
    bool ReadBool(bool& value);
    bool ReadNull();
    // Skips one whole value (checking it) and gives its text.
    bool SkipValue(std::string_view& raw);
    // True when only white space is left.
    bool AtEnd();
    // Fails unless only white space is left.
    bool ExpectEnd();

    // Marks the cursor failed at its place, for a fault the caller finds (a key given twice).
    bool Fail(const char* what);

    std::string_view Text() const { return m_text; }
    bool HasFailed() const { return m_failed; }
    const char* GetError() const { return m_error; }
    // Offset of the fault, counted from the start of the text the caller first gave.
    std::size_t GetErrorOffset() const { return m_baseOffset + m_errorAt; }

private:
    // Most values follow their comma or colon directly: only white space costs a call.
    void SkipSpace()
    {
        if (m_at >= m_text.size() || static_cast<unsigned char>(m_text[m_at]) <= ' ')
            SkipSpaceRun();
    }
    void SkipSpaceRun();
    // Moves over the bytes that a string holds as they stand; true when one is not ASCII.
    bool SkipPlainRun();
    // Fails at the first byte of m_text[start, m_at) that is not well-formed UTF-8.
    bool CheckUtf8(std::size_t start);
    bool Expect(char c);
    bool ReadLiteral(std::string_view literal);
    bool ScanNumber(std::size_t& length, bool& mayOverflow);
    // Reads a plain decimal of at most 15 digits (no exponent) in one pass, exactly as a full
    // conversion would; false, having read nothing, for any other text.
    bool ReadShortDecimal(double& value);
    bool SkipString();
    bool SkipNumber();
    bool ReadHex4(unsigned& value);
    bool Begin(char open);
    bool SkipNested(char open);
    // After a member or item: a comma (more follow) or `close` (none do).
    bool NextInContainer(char close, bool& more);

    std::string_view m_text;
    std::size_t m_baseOffset;
    std::size_t m_at = 0;
    int m_depth = 0;
    // Per open container, by depth: whether its first member or item is still to come.
    std::bitset<kMaxDepth + 1> m_first;
    bool m_failed = false;
    const char* m_error = "";
    std::size_t m_errorAt = 0;
};

// The steps every value passes through, inline: the model reader takes millions of them.
inline JsonCursor::Kind JsonCursor::Peek()
{
    SkipSpace();
    if (m_failed)
        return Kind::Invalid;
    if (m_at >= m_text.size())
        return Kind::End;
    switch (m_text[m_at])
    {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
        return Kind::True;
    case 'f':
        return Kind::False;
    case 'n':
        return Kind::Null;
    default:
        return m_text[m_at] == '-' || (m_text[m_at] >= '0' && m_text[m_at] <= '9') ? Kind::Number
                                                                                   : Kind::Invalid;
    }
}

inline bool JsonCursor::Expect(char c)
{
    SkipSpace();
    if (m_failed)
        return false;
    if (m_at >= m_text.size())
        return Fail("unexpected end of the text");
    if (m_text[m_at] != c)
        return Fail(c == ':' ? "':' expected" : "unexpected character");
    ++m_at;
    return true;
}

inline bool JsonCursor::NextInContainer(char close, bool& more)
{
    more = false;
    SkipSpace();
    if (m_failed || m_depth == 0)
        return Fail("no open object or array");
    if (m_at >= m_text.size())
        return Fail("unexpected end of the text");
    const auto depth = static_cast<std::size_t>(m_depth);
    const bool first = m_first[depth];
    m_first[depth] = false;
    if (m_text[m_at] == close)
    {
        ++m_at;
        --m_depth;
        return true;
    }
    if (!first)
    {
        if (m_text[m_at] != ',')
            return Fail(close == '}' ? "',' or '}' expected" : "',' or ']' expected");
        ++m_at;
    }
    more = true;
    return true;
}

inline bool JsonCursor::NextItem()
{
    bool more = false;
    if (!NextInContainer(']', more) || !more)
        return false;
    SkipSpace();
    if (m_at < m_text.size() && m_text[m_at] == ']')
        return Fail("a value expected after ','");
    return true;
}

} // namespace tolv
