/*
 * Turns the scope text stored in a template into checked JSON values and back. ReadMember parses
 * the text and hands out one member, ReadNames then turns an array into strings, and the two
 * writers produce the text to store. Parse reports bad syntax and the reader's exceptions alike as
 * false with a message, so neither kind of failure leaves ReadMember as an exception.
 */
#include "Interaction/OxDetailListScopeSettingJson.h"

#include "StringUtil.h"

#include <json/reader.h>
#include <json/writer.h>

#include <exception>

namespace ox
{

namespace
{

// The stored texts are written by jsoncpp's classic writers and read by its classic reader,
// which are deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

bool Parse(const std::string& text, Json::Value& root, std::wstring& problem)
{
    Json::Reader reader;
    try
    {
        if (reader.parse(text, root, true))
            return true;
        problem = tolv::StringUtil::ToWString(reader.getFormattedErrorMessages());
    }
    catch (const std::exception& error)
    {
        // The reader throws on nesting deeper than it allows.
        problem = tolv::StringUtil::ToWString(error.what());
    }
    return false;
}

#pragma GCC diagnostic pop

} // namespace

OxDetailListScopeSettingJson::ReadResult OxDetailListScopeSettingJson::ReadMember(const std::wstring& text,
                                                                                  const char* member,
                                                                                  Json::Value& value,
                                                                                  std::wstring& problem)
{
    Json::Value root;
    if (!Parse(tolv::StringUtil::ToString(text), root, problem))
        return ReadResult::Malformed;
    // This test must precede the object check below, which would report the stored null as
    // malformed.
    if (root.isNull())
        return ReadResult::NothingStored;
    // isObject comes first because jsoncpp raises an error when isMember is asked of an array or a
    // string.
    if (!root.isObject() || !root.isMember(member))
    {
        problem = L"统计范围设置中没有" + tolv::StringUtil::ToWString(member);
        return ReadResult::Malformed;
    }
    // The assignment copies the member, so the result outlives the local root.
    value = root[member];
    return ReadResult::Read;
}

bool OxDetailListScopeSettingJson::ReadNames(const Json::Value& array, std::vector<std::wstring>& names)
{
    if (!array.isArray())
        return false;
    // Names are gathered apart and handed over only at the end: for ["a", 3] the second element
    // fails and the caller's list is untouched, without a stray "a".
    std::vector<std::wstring> read;
    for (const Json::Value& name : array)
    {
        if (!name.isString())
            return false;
        read.push_back(tolv::StringUtil::ToWString(name.asString()));
    }
    names = std::move(read);
    return true;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

std::wstring OxDetailListScopeSettingJson::WriteCompact(const Json::Value& value)
{
    return tolv::StringUtil::ToWString(Json::FastWriter().write(value));
}

std::wstring OxDetailListScopeSettingJson::WriteStyled(const Json::Value& value)
{
    return tolv::StringUtil::ToWString(Json::StyledWriter().write(value));
}

#pragma GCC diagnostic pop

} // namespace ox
