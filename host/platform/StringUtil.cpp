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
} // namespace

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed().toStdWString();
}

std::string StringUtil::ToString(const std::wstring& text)
{
    if (IsAscii(text))
        return std::string(text.begin(), text.end());
    return QString::fromStdWString(text).toStdString();
}

std::wstring StringUtil::ToWString(const std::string& utf8)
{
    if (IsAscii(utf8))
        return std::wstring(utf8.begin(), utf8.end());
    return QString::fromStdString(utf8).toStdWString();
}

} // namespace tolv
