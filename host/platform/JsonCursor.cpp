/*
 * Reads JSON text in place, one value at a time, as the caller asks for it. Begin opens a
 * container, NextMember or NextItem steps through it, and the Read and Skip methods consume the
 * values in between. They share one position, m_at, and the first fault is kept with its place. A
 * false answer while stepping means either the end of the container or a fault, and m_failed tells
 * them apart. Strings and numbers have a fast path for the common case and fall back to a full
 * reading.
 */
#include "JsonCursor.h"

#include "StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tolv
{

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Expects a code point up to 0x10FFFF that is no surrogate and does not check it. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned codePoint)
{
    if (codePoint < 0x80)
    {
        out += static_cast<char>(codePoint);
    }
    else if (codePoint < 0x800)
    {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else if (codePoint < 0x10000)
    {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Bytes a string holds as they stand: not the quote, the backslash or a control character.
struct PlainBytes
{
    // Indexed by byte value. Bytes from 0x80 up count as plain, so UTF-8 sequences pass here and
    // are checked as a whole run later.
    bool plain[256];
    constexpr PlainBytes() : plain()
    {
        for (int c = 0x20; c < 256; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes kPlainBytes;

// Exact doubles: a whole number below 2^53 divided by one of them rounds as a full conversion would.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Fifteen digits stay below 10^15 and so below 2^53, which keeps them exact as a double.
constexpr int kMaxShortDigits = 15;

} // namespace

// The text is viewed, not copied: it must outlive the cursor and the views into it that the cursor
// hands out.
JsonCursor::JsonCursor(std::string_view text, std::size_t baseOffset) : m_text(text), m_baseOffset(baseOffset)
{
}

// Answers false so that callers can return it directly. The first fault wins: later ones do not
// overwrite its message or position.
bool JsonCursor::Fail(const char* what)
{
    if (!m_failed)
    {
        m_failed = true;
        m_error = what;
        m_errorAt = m_at;
    }
    return false;
}

void JsonCursor::SkipSpaceRun()
{
    while (m_at < m_text.size())
    {
        const char c = m_text[m_at];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return;
        ++m_at;
    }
}

bool JsonCursor::BeginObject()
{
    return Begin('{');
}

bool JsonCursor::BeginArray()
{
    return Begin('[');
}

bool JsonCursor::Begin(char open)
{
    // Tested before the increment, so m_depth reaches at most kMaxDepth and m_first needs
    // kMaxDepth + 1 entries.
    if (m_depth >= kMaxDepth)
        return Fail("too deeply nested");
    if (!Expect(open))
        return false;
    ++m_depth;
    m_first[static_cast<std::size_t>(m_depth)] = true;
    return true;
}

bool JsonCursor::NextMember(std::string& key)
{
    std::string_view view;
    if (!NextMember(view, key))
        return false;
    // A name with escapes was decoded into key itself, so the view already lies there. Otherwise
    // it points into the text and has to be copied.
    if (view.data() != key.data())
        key.assign(view);
    return true;
}

bool JsonCursor::NextMember(std::string_view& key, std::string& scratch)
{
    bool more = false;
    if (!NextInContainer('}', more) || !more)
        return false;
    if (Peek() != Kind::String)
        return Fail("a member name (a string) expected");
    return ReadString(key, scratch) && Expect(':');
}

// Takes exactly four digits, the most significant first. A bad digit is not consumed, so the fault
// is reported on it.
bool JsonCursor::ReadHex4(unsigned& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i, ++m_at)
    {
        if (m_at >= m_text.size())
            return Fail("unexpected end of the text");
        const char c = m_text[m_at];
        value <<= 4;
        if (IsDigit(c))
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return Fail("bad \\u escape");
    }
    return true;
}

// ORing the bytes leaves bit 0x80 set when at least one was not ASCII, which spares pure ASCII
// runs the UTF-8 check. The caller has to find out what ended the run: a quote, a backslash, a
// control character or the end of the text.
bool JsonCursor::SkipPlainRun()
{
    unsigned seen = 0;
    while (m_at < m_text.size() && kPlainBytes.plain[static_cast<unsigned char>(m_text[m_at])])
        seen |= static_cast<unsigned char>(m_text[m_at++]);
    return (seen & 0x80) != 0;
}

// A string without escapes is answered as a view of the text, with no copy. With escapes the view
// points into scratch and lasts only until scratch changes.
bool JsonCursor::ReadString(std::string_view& value, std::string& scratch)
{
    if (!Expect('"'))
        return false;
    const std::size_t start = m_at;
    if (SkipPlainRun() && !CheckUtf8(start))
        return false;
    if (m_at < m_text.size() && m_text[m_at] == '"')
    {
        value = m_text.substr(start, m_at - start);
        ++m_at;
        return true;
    }
    // Escapes, or a fault: the full reading resolves the one and names the other.
    m_at = start - 1;
    if (!ReadString(scratch))
        return false;
    value = scratch;
    return true;
}

bool JsonCursor::ReadString(std::string& value)
{
    value.clear();
    if (!Expect('"'))
        return false;
    // Each round copies one plain run and then handles the byte that ended it.
    while (true)
    {
        const std::size_t start = m_at;
        if (SkipPlainRun() && !CheckUtf8(start))
            return false;
        value.append(m_text.data() + start, m_at - start);
        if (m_at >= m_text.size())
            return Fail("unterminated string");
        const char c = m_text[m_at++];
        if (c == '"')
            return true;
        if (c != '\\')
        {
            // Stepping back puts the reported position on the offending character.
            --m_at;
            return Fail("control character in a string");
        }
        if (m_at >= m_text.size())
            return Fail("unterminated string");
        const char escaped = m_text[m_at++];
        switch (escaped)
        {
        case '"':
        case '\\':
        case '/':
            value += escaped;
            break;
        case 'b':
            value += '\b';
            break;
        case 'f':
            value += '\f';
            break;
        case 'n':
            value += '\n';
            break;
        case 'r':
            value += '\r';
            break;
        case 't':
            value += '\t';
            break;
        case 'u':
        {
            unsigned codePoint = 0;
            if (!ReadHex4(codePoint))
                return false;
            // A high surrogate followed by another escape may be half of a pair: D83D and DE00
            // give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (codePoint >= 0xD800 && codePoint < 0xDC00 && m_text.substr(m_at, 2) == "\\u")
            {
                // Lets a second escape that is no low surrogate be un-read; the lone high
                // surrogate then fails below.
                const std::size_t resume = m_at;
                m_at += 2;
                unsigned low = 0;
                if (!ReadHex4(low))
                    return false;
                if (low >= 0xDC00 && low < 0xE000)
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                else
                    m_at = resume;
            }
            // Reading would put U+FFFD in its place and saving would keep that: the text would change.
            if (codePoint >= 0xD800 && codePoint < 0xE000)
                return Fail("an unpaired surrogate escape in a string");
            AppendUtf8(value, codePoint);
            break;
        }
        default:
            --m_at;
            return Fail("bad escape in a string");
        }
    }
}

// Checks the number against the JSON grammar without converting it. m_at does not move, so a fault
// is reported at the start of the number.
bool JsonCursor::ScanNumber(std::size_t& length, bool& mayOverflow)
{
    std::size_t at = m_at;
    std::size_t integerDigits = 0;
    const auto digits = [&]
    {
        const std::size_t start = at;
        while (at < m_text.size() && IsDigit(m_text[at]))
            ++at;
        return at > start;
    };
    if (at < m_text.size() && m_text[at] == '-')
        ++at;
    const std::size_t integerStart = at;
    // A leading zero ends the integer part: in 012 the number is 0, and the 12 is left over for
    // the next step to reject.
    if (at < m_text.size() && m_text[at] == '0')
        ++at;
    else if (!digits())
        return Fail("bad number");
    integerDigits = at - integerStart;
    bool exponent = false;
    if (at < m_text.size() && m_text[at] == '.')
    {
        ++at;
        if (!digits())
            return Fail("bad number");
    }
    if (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E'))
    {
        exponent = true;
        ++at;
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-'))
            ++at;
        if (!digits())
            return Fail("bad number");
    }
    length = at - m_at;
    // Without an exponent, fewer than 300 digits before the point stay far below the largest double.
    mayOverflow = exponent || integerDigits >= 300;
    return true;
}

// Handles up to 15 digits without an exponent: -12.50 collects digits 1250 and afterPoint 2, and
// gives -(1250 / 100) = -12.5. False is not a fault: m_at has not moved, and ReadNumber starts
// over with the full scan.
bool JsonCursor::ReadShortDecimal(double& value)
{
    std::size_t at = m_at;
    const bool negative = at < m_text.size() && m_text[at] == '-';
    at += negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0;
    const auto readDigits = [&]
    {
        const int before = count;
        // A very long number may wrap digits around, which is defined for unsigned types; count
        // then exceeds the limit and the result is dropped.
        for (; at < m_text.size() && IsDigit(m_text[at]); ++at, ++count)
            digits = digits * 10 + static_cast<std::uint64_t>(m_text[at] - '0');
        return count - before;
    };
    if (at < m_text.size() && m_text[at] == '0')
    {
        ++at;
        ++count;
    }
    else if (readDigits() == 0)
        return false;
    int afterPoint = 0;
    if (at < m_text.size() && m_text[at] == '.')
    {
        ++at;
        if ((afterPoint = readDigits()) == 0)
            return false;
    }
    // Also keeps the table index in range, since afterPoint is never more than count.
    if (count > kMaxShortDigits || (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E')))
        return false;
    // A division costs more than the rest of the reading: whole numbers need none.
    value = afterPoint == 0 ? static_cast<double>(digits)
                            : static_cast<double>(digits) / kPowersOfTen[afterPoint];
    // Negating the double rather than the integer keeps the sign of zero: -0 reads as -0.0.
    value = negative ? -value : value;
    m_at = at;
    return true;
}

bool JsonCursor::ReadNumber(double& value)
{
    SkipSpace();
    if (m_failed)
        return false;
    if (ReadShortDecimal(value))
        return true;
    std::size_t length = 0;
    bool mayOverflow = false;
    if (!ScanNumber(length, mayOverflow))
        return false;
    const char* begin = m_text.data() + m_at;
    // from_chars does not depend on the locale, and the scanned length confines it to the JSON
    // number. A value such as 1e999 is answered as out of range.
    const auto result = std::from_chars(begin, begin + length, value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return Fail("number out of range");
    m_at += length;
    return true;
}

bool JsonCursor::SkipNumber()
{
    std::size_t length = 0;
    bool mayOverflow = false;
    if (!ScanNumber(length, mayOverflow))
        return false;
    // A number that might not fit a double is really converted, so that skipping refuses what
    // reading would refuse.
    if (mayOverflow)
    {
        double value = 0.0;
        return ReadNumber(value);
    }
    m_at += length;
    return true;
}

// Expects m_at at the end of the run. On a fault it moves m_at back to where the well-formed part
// ends, so the position is exact.
bool JsonCursor::CheckUtf8(std::size_t start)
{
    const std::string_view run = m_text.substr(start, m_at - start);
    const std::size_t valid = StringUtil::WellFormedUtf8Length(run);
    if (valid == run.size())
        return true;
    m_at = start + valid;
    return Fail("invalid UTF-8 in a string");
}

// Must be entered with m_at on the opening quote, which is passed over unchecked; SkipValue calls
// it only after Peek has reported a string.
bool JsonCursor::SkipString()
{
    // Checks like ReadString without keeping the text; escapes are rare enough to decode.
    const std::size_t start = ++m_at;
    const bool ascii = !SkipPlainRun();
    if (m_at < m_text.size() && m_text[m_at] == '"')
    {
        // Strings with escapes do not need this here, because ReadString checks their runs itself.
        if (!ascii && !CheckUtf8(start))
            return false;
        ++m_at;
        return true;
    }
    if (m_at >= m_text.size())
        return Fail("unterminated string");
    m_at = start - 1;
    std::string text;
    return ReadString(text);
}

bool JsonCursor::ReadLiteral(std::string_view literal)
{
    SkipSpace();
    if (m_failed)
        return false;
    // substr stops at the end of the text, so a cut-off word such as "tru" compares unequal
    // instead of being read past the end.
    if (m_text.substr(m_at, literal.size()) != literal)
        return Fail("unknown literal");
    m_at += literal.size();
    return true;
}

bool JsonCursor::ReadBool(bool& value)
{
    const Kind kind = Peek();
    if (kind != Kind::True && kind != Kind::False)
        return Fail("true or false expected");
    value = kind == Kind::True;
    return ReadLiteral(value ? "true" : "false");
}

bool JsonCursor::ReadNull()
{
    return ReadLiteral("null");
}

// Calls SkipValue, which calls back for inner containers. The depth test in Begin bounds this
// recursion, so deep nesting fails instead of exhausting the stack.
bool JsonCursor::SkipNested(char open)
{
    if (!Begin(open))
        return false;
    std::string scratch;
    std::string_view key;
    std::string_view raw;
    if (open == '{')
    {
        while (NextMember(key, scratch))
            if (!SkipValue(raw))
                return false;
    }
    else
    {
        while (NextItem())
            if (!SkipValue(raw))
                return false;
    }
    // The loops end on a fault as well as on the closing bracket, so the flag decides.
    return !m_failed;
}

// Checks the value on the way and answers its source text, quotes and brackets included. Use raw
// only when the answer is true: after a fault it may be partial or unset.
bool JsonCursor::SkipValue(std::string_view& raw)
{
    const Kind kind = Peek();
    const std::size_t start = m_at;
    bool ok = false;
    switch (kind)
    {
    case Kind::Object:
        ok = SkipNested('{');
        break;
    case Kind::Array:
        ok = SkipNested('[');
        break;
    case Kind::String:
        ok = SkipString();
        break;
    case Kind::Number:
        ok = SkipNumber();
        break;
    case Kind::True:
    case Kind::False:
        ok = ReadLiteral(kind == Kind::True ? "true" : "false");
        break;
    case Kind::Null:
        ok = ReadNull();
        break;
    case Kind::End:
        return Fail("unexpected end of the text");
    case Kind::Invalid:
        return Fail("a value expected");
    }
    raw = m_text.substr(start, m_at - start);
    return ok;
}

bool JsonCursor::AtEnd()
{
    SkipSpace();
    return m_at >= m_text.size();
}

bool JsonCursor::ExpectEnd()
{
    // White space after the value is accepted; anything else is a fault.
    return AtEnd() || Fail("unexpected text after the end");
}

} // namespace tolv
