#include "StringUtil.h"

#include <QString>

namespace tolv
{

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    return QString::fromStdWString(text).trimmed().toStdWString();
}

std::string StringUtil::ToString(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::wstring StringUtil::ToWString(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdWString();
}

} // namespace tolv
