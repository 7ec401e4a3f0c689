#include "StringUtil.h"

#include <QString>

#include <algorithm>

namespace tolv
{

namespace
{
// Most texts of a model (names, marks, numbers) are ASCII, which converts character by character.
template <typename Text> bool IsAscii(const Text& text)
{
    return std::all_of(text.begin(), text.end(), [](auto c) { return c >= 0 && c < 0x80; });
}
bool StartsWithByteOrderMark(std::string_view utf8)
{
    return utf8.substr(0, 3) == "\xEF\xBB\xBF";
}

// Qt takes a leading U+FEFF of a wide text for a byte-order mark and drops it; in a stored text
// (a name, a parameter value) it is one of the characters.
QString ToQString(const std::wstring& text)
{
    if (!text.empty() && text.front() == L'\uFEFF')
        return QChar(0xFEFF) + ToQString(text.substr(1));
    return QString::fromStdWString(text);
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Well-formed UTF-8 decodes by the lead bytes alone; the text takes exactly its characters.
std::wstring DecodeWellFormed(std::string_view utf8)
{
    std::wstring wide(
        static_cast<std::size_t>(utf8.size() - std::count_if(utf8.begin(), utf8.end(), IsContinuation)),
        L'\0');
    std::size_t at = 0;
    for (wchar_t& out : wide)
    {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned codePoint = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (int i = 1; i < length; ++i)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3Fu);
        out = static_cast<wchar_t>(codePoint);
    }
    return wide;
}
} // namespace

std::size_t StringUtil::WellFormedUtf8Length(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80)
        {
            ++at;
            continue;
        }
        int length = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return at;
        if (at + static_cast<std::size_t>(length) > text.size())
            return at;
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (second < low || second > high)
            return at;
        for (int i = 2; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0xC0) != 0x80)
                return at;
        at += static_cast<std::size_t>(length);
    }
    return at;
}

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    return ToQString(text).trimmed().toStdWString();
}

std::string StringUtil::ToString(const std::wstring& text)
{
    if (IsAscii(text))
        return std::string(text.begin(), text.end());
    return ToQString(text).toStdString();
}

std::wstring StringUtil::ToWString(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::wstring(utf8.begin(), utf8.end());
    // Well-formed text reads here as Qt reads it, without two conversions; Qt replaces what is
    // not well-formed. Wide characters of 16 bits need pairs.
    if (sizeof(wchar_t) == 4 && WellFormedUtf8Length(utf8) == utf8.size())
        return DecodeWellFormed(utf8);
    // As for wide text, Qt would drop a leading byte-order mark.
    if (StartsWithByteOrderMark(utf8))
        return L'\uFEFF' + ToWString(utf8.substr(3));
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).toStdWString();
}

} // namespace tolv
