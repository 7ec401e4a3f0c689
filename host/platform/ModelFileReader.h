#pragma once

#include "Document.h"
#include "ModelFilePlace.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <string>

namespace tolv
{

// Builds a document from the parsed JSON of a model file, checking every value on the way.
// The first fault stops it with a message naming the place ("elements[3].parameters[1]: ...").
// Qt's JSON reader parses the file (jsoncpp is several times slower on large models); the
// data of external objects is handed on as Json::Value.
class ModelFileReader
{
public:
    explicit ModelFileReader(Document& document) : m_document(document) {}

    bool Read(const QJsonObject& root, int& formatVersion);
    const std::wstring& GetError() const { return m_error; }
    void SetError(const std::wstring& error) { m_error = error; }

private:
    bool Fail(const ModelFilePlace& place, const std::wstring& what);
    bool ReadFormat(const QJsonObject& root, int& formatVersion);
    bool ReadCategories(const QJsonValue& categories);
    bool ReadParameterDefinitions(const QJsonValue& definitions);
    bool ReadElement(const QJsonValue& value, const ModelFilePlace& place);
    bool ReadElementFields(const QJsonObject& value, const ModelFilePlace& place, Element& element);
    bool ReadParameters(const QJsonValue& value, const ModelFilePlace& place,
                        std::vector<Parameter>& parameters);
    bool ReadParameter(const QJsonValue& value, const ModelFilePlace& place, Parameter& parameter);
    bool ReadFamilyTypes(const QJsonValue& value, const ModelFilePlace& place,
                         std::vector<FamilyType>& types);
    bool ReadExternalObject(const QJsonValue& value, const ModelFilePlace& place, Element& element);
    bool ReadUid(const QJsonValue& value, const ModelFilePlace& place, UniIdentity& uid);
    bool ReadId(const QJsonValue& value, const ModelFilePlace& place, ElementId& id);
    bool ReadOptionalId(const QJsonObject& object, const char* key, const ModelFilePlace& place,
                        ElementId& id);
    bool ReadOptionalText(const QJsonObject& object, const char* key, const ModelFilePlace& place,
                          std::wstring& text);

    Document& m_document;
    std::wstring m_error;
    QHash<QString, UniIdentity> m_uidCache;
};

} // namespace tolv
