#pragma once

#include "UniIdentity.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ox
{

// Reads the members of stored detail-list objects, checking each type. The first failure
// is kept as a message naming the member; later reads then fail too.
class OxDetailListJsonReader
{
public:
    bool ReadString(const Json::Value& object, const char* key, std::wstring& value);
    bool ReadInt(const Json::Value& object, const char* key, int& value);
    bool ReadInt64(const Json::Value& object, const char* key, std::int64_t& value);
    bool ReadBool(const Json::Value& object, const char* key, bool& value);
    // An empty text reads as the invalid identity.
    bool ReadUid(const Json::Value& object, const char* key, tolv::UniIdentity& uid);
    bool ReadStringList(const Json::Value& object, const char* key, std::vector<std::wstring>& values);
    bool ReadUidList(const Json::Value& object, const char* key, std::vector<tolv::UniIdentity>& uids);
    // The member as an array, or null (a failure) when it is not one.
    const Json::Value* Array(const Json::Value& object, const char* key);

    bool Fail(const std::string& what);
    bool IsOk() const { return m_error.empty(); }
    const std::wstring& GetError() const { return m_error; }

    static Json::Value Text(const std::wstring& text);
    static Json::Value Uid(const tolv::UniIdentity& uid);
    static Json::Value TextList(const std::vector<std::wstring>& texts);

private:
    bool ParseUid(const std::wstring& text, const char* key, tolv::UniIdentity& uid);
    const Json::Value* Member(const Json::Value& object, const char* key);

    std::wstring m_error;
};

} // namespace ox
