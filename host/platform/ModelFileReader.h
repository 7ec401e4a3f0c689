#pragma once

#include "Document.h"

#include <json/value.h>

#include <string>
#include <unordered_map>

namespace tolv
{

// Builds a document from the JSON of a model file, checking every value on the way. The
// first fault stops it with a message naming the place ("elements[3].parameters[1]: ...").
class ModelFileReader
{
public:
    explicit ModelFileReader(Document& document) : m_document(document) {}

    bool Read(const Json::Value& root, int& formatVersion);
    const std::wstring& GetError() const { return m_error; }
    void SetError(const std::wstring& error) { m_error = error; }

private:
    bool Fail(const std::string& place, const std::wstring& what);
    bool ReadFormat(const Json::Value& root, int& formatVersion);
    bool ReadCategories(const Json::Value& categories);
    bool ReadParameterDefinitions(const Json::Value& definitions);
    bool ReadElement(const Json::Value& value, const std::string& place);
    bool ReadElementFields(const Json::Value& value, const std::string& place, Element& element);
    bool ReadParameters(const Json::Value& value, const std::string& place,
                        std::vector<Parameter>& parameters);
    bool ReadParameter(const Json::Value& value, const std::string& place, Parameter& parameter);
    bool ReadFamilyTypes(const Json::Value& value, const std::string& place, std::vector<FamilyType>& types);
    bool ReadExternalObject(const Json::Value& value, const std::string& place, Element& element);
    bool ReadUid(const Json::Value& value, const std::string& place, UniIdentity& uid);
    bool ReadOptionalId(const Json::Value& object, const char* key, const std::string& place, ElementId& id);
    bool ReadOptionalText(const Json::Value& object, const char* key, const std::string& place,
                          std::wstring& text);

    Document& m_document;
    std::wstring m_error;
    std::unordered_map<std::string, UniIdentity> m_uidCache;
};

} // namespace tolv
