/*
 * Reads typed members out of JSON objects and builds the JSON values that such reads take back.
 * Each read fetches its member through Member, checks the type and converts; any failure goes
 * through Fail, which keeps the first message. Since Member refuses once an error is kept, a
 * caller may chain many reads and check IsOk at the end. Outputs are assigned only after a
 * successful check, so a failed read leaves them unchanged.
 */
#include "OxDetailListJsonReader.h"

#include "GuidUtils.h"
#include "StringUtil.h"

namespace ox
{

// Returns false so that a read can report and leave in one statement. `what` must not be empty,
// because an empty message means no error.
bool OxDetailListJsonReader::Fail(const std::string& what)
{
    if (m_error.empty())
        m_error = tolv::StringUtil::ToWString(what);
    return false;
}

const Json::Value* OxDetailListJsonReader::Member(const Json::Value& object, const char* key)
{
    if (!IsOk())
        return nullptr;
    // The object test comes first because isMember may be called on objects only. A member present
    // with the value null passes here and then fails the caller's type check.
    if (!object.isObject() || !object.isMember(key))
    {
        Fail(std::string("missing member \"") + key + "\"");
        return nullptr;
    }
    // Points into `object`, so it is valid only as long as that value lives unchanged.
    return &object[key];
}

bool OxDetailListJsonReader::ReadString(const Json::Value& object, const char* key, std::wstring& value)
{
    const Json::Value* member = Member(object, key);
    if (!member)
        return false;
    if (!member->isString())
        return Fail(std::string("member \"") + key + "\" is not a text");
    value = tolv::StringUtil::ToWString(member->asString());
    return true;
}

bool OxDetailListJsonReader::ReadInt(const Json::Value& object, const char* key, int& value)
{
    const Json::Value* member = Member(object, key);
    if (!member)
        return false;
    // JsonCpp goes by the value: 4.0 passes and reads as 4, while 2.5 or a number beyond the range
    // of int fails.
    if (!member->isInt())
        return Fail(std::string("member \"") + key + "\" is not an integer");
    value = member->asInt();
    return true;
}

bool OxDetailListJsonReader::ReadInt64(const Json::Value& object, const char* key, std::int64_t& value)
{
    const Json::Value* member = Member(object, key);
    if (!member)
        return false;
    if (!member->isInt64())
        return Fail(std::string("member \"") + key + "\" is not an integer");
    value = member->asInt64();
    return true;
}

bool OxDetailListJsonReader::ReadBool(const Json::Value& object, const char* key, bool& value)
{
    const Json::Value* member = Member(object, key);
    if (!member)
        return false;
    // The numbers 0 and 1 are not taken as booleans.
    if (!member->isBool())
        return Fail(std::string("member \"") + key + "\" is not true or false");
    value = member->asBool();
    return true;
}

bool OxDetailListJsonReader::ParseUid(const std::wstring& text, const char* key, tolv::UniIdentity& uid)
{
    if (text.empty())
    {
        // Counterpart of Uid, which writes an invalid identity as an empty text.
        uid = tolv::UniIdentity::InvalidUid;
        return true;
    }
    tolv::GUID guid;
    if (!tolv::GuidUtils::TryParse(text, guid))
        return Fail(std::string("member \"") + key + "\" holds something that is not an identity");
    uid = tolv::UniIdentity(guid);
    return true;
}

bool OxDetailListJsonReader::ReadUid(const Json::Value& object, const char* key, tolv::UniIdentity& uid)
{
    std::wstring text;
    return ReadString(object, key, text) && ParseUid(text, key, uid);
}

bool OxDetailListJsonReader::ReadUidList(const Json::Value& object, const char* key,
                                         std::vector<tolv::UniIdentity>& uids)
{
    std::vector<std::wstring> texts;
    if (!ReadStringList(object, key, texts))
        return false;
    // Filled apart, so that one bad entry does not leave `uids` half replaced.
    std::vector<tolv::UniIdentity> read(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!ParseUid(texts[i], key, read[i]))
            return false;
    uids = std::move(read);
    return true;
}

bool OxDetailListJsonReader::ReadStringList(const Json::Value& object, const char* key,
                                            std::vector<std::wstring>& values)
{
    const Json::Value* array = Array(object, key);
    if (!array)
        return false;
    std::vector<std::wstring> read;
    for (const Json::Value& item : *array)
    {
        // One wrong item fails the whole list; nothing is skipped or converted.
        if (!item.isString())
            return Fail(std::string("member \"") + key + "\" holds something that is not a text");
        read.push_back(tolv::StringUtil::ToWString(item.asString()));
    }
    values = std::move(read);
    return true;
}

const Json::Value* OxDetailListJsonReader::Array(const Json::Value& object, const char* key)
{
    const Json::Value* member = Member(object, key);
    // When the member is missing, Member has already recorded the failure and null is passed on.
    if (member && !member->isArray())
    {
        Fail(std::string("member \"") + key + "\" is not a list");
        return nullptr;
    }
    return member;
}

Json::Value OxDetailListJsonReader::Text(const std::wstring& text)
{
    return Json::Value(tolv::StringUtil::ToString(text));
}

Json::Value OxDetailListJsonReader::Uid(const tolv::UniIdentity& uid)
{
    // Writing an empty text keeps the member present, which ReadUid requires.
    return uid.IsValid() ? Text(uid.GetGuidString()) : Json::Value("");
}

Json::Value OxDetailListJsonReader::TextList(const std::vector<std::wstring>& texts)
{
    // Created as an array so that an empty list is stored as [] and not as null.
    Json::Value list(Json::arrayValue);
    for (const std::wstring& text : texts)
        list.append(Text(text));
    return list;
}

} // namespace ox
