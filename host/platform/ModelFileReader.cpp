#include "ModelFileReader.h"

#include "ElementKindName.h"
#include "ExternalObjectRegistry.h"
#include "GuidUtils.h"
#include "ModelFile.h"
#include "StringUtil.h"
#include "UnknownExternalObject.h"

#include <cmath>

namespace tolv
{

namespace
{
std::wstring Wide(const std::string& text)
{
    return StringUtil::ToWString(text);
}

std::string Item(const std::string& list, Json::ArrayIndex index)
{
    return list + "[" + std::to_string(index) + "]";
}

std::string Member(const std::string& place, const char* key)
{
    return place.empty() ? std::string(key) : place + "." + key;
}
} // namespace

bool ModelFileReader::Fail(const std::string& place, const std::wstring& what)
{
    m_error = Wide(place) + L": " + what;
    return false;
}

bool ModelFileReader::Read(const Json::Value& root, int& formatVersion)
{
    if (!root.isObject())
        return Fail("(top)", L"a model file is a JSON object");
    if (!ReadFormat(root, formatVersion))
        return false;
    const Json::Value& project = root["project"];
    if (!project.isNull() && !project.isBool())
        return Fail("project", L"must be true or false");
    m_document.SetProjectDocument(project.isNull() || project.asBool());
    if (!ReadCategories(root["categories"]) || !ReadParameterDefinitions(root["parameterDefinitions"]))
        return false;
    const Json::Value& elements = root["elements"];
    if (!elements.isArray())
        return Fail("elements", L"missing or not a list");
    for (Json::ArrayIndex i = 0; i < elements.size(); ++i)
        if (!ReadElement(elements[i], Item("elements", i)))
            return false;
    return true;
}

bool ModelFileReader::ReadFormat(const Json::Value& root, int& formatVersion)
{
    const Json::Value& format = root["format"];
    if (!format.isString() || format.asString() != "oxmodel")
        return Fail("format", L"not a model file (\"format\" must be \"oxmodel\")");
    const Json::Value& version = root["formatVersion"];
    if (!version.isInt())
        return Fail("formatVersion", L"missing or not a whole number");
    formatVersion = version.asInt();
    if (formatVersion > ModelFile::kFormatVersion)
        return Fail("formatVersion", L"version " + std::to_wstring(formatVersion) +
                                         L" was written by a newer program; this one reads up to version " +
                                         std::to_wstring(ModelFile::kFormatVersion));
    if (formatVersion < ModelFile::kOldestFormatVersion)
        return Fail("formatVersion", L"unknown version " + std::to_wstring(formatVersion));
    return true;
}

bool ModelFileReader::ReadUid(const Json::Value& value, const std::string& place, UniIdentity& uid)
{
    if (!value.isString())
        return Fail(place, L"missing or not an identity text");
    const std::string text = value.asString();
    const auto cached = m_uidCache.find(text);
    if (cached != m_uidCache.end())
    {
        uid = cached->second;
        return true;
    }
    GUID guid;
    if (!GuidUtils::TryParse(Wide(text), guid) || !UniIdentity(guid).IsValid())
        return Fail(place, L"not a valid identity: " + Wide(text));
    uid = UniIdentity(guid);
    m_uidCache.emplace(text, uid);
    return true;
}

bool ModelFileReader::ReadCategories(const Json::Value& categories)
{
    if (!categories.isArray())
        return Fail("categories", L"missing or not a list");
    for (Json::ArrayIndex i = 0; i < categories.size(); ++i)
    {
        const Json::Value& entry = categories[i];
        const std::string place = Item("categories", i);
        UniIdentity uid;
        UniIdentity parent;
        if (!entry.isObject())
            return Fail(place, L"not an object");
        if (!entry["name"].isString())
            return Fail(Member(place, "name"), L"missing or not a text");
        if (!ReadUid(entry["uid"], Member(place, "uid"), uid) ||
            !ReadUid(entry["parent"], Member(place, "parent"), parent))
            return false;
        if (!m_document.GetCategoryLibrary().AddCategory(uid, Wide(entry["name"].asString()), parent))
            return Fail(place, L"category given twice");
    }
    return true;
}

bool ModelFileReader::ReadParameterDefinitions(const Json::Value& definitions)
{
    if (!definitions.isArray())
        return Fail("parameterDefinitions", L"missing or not a list");
    ParameterDefinitionLibrary& library = m_document.GetParameterDefinitionLibrary();
    for (Json::ArrayIndex i = 0; i < definitions.size(); ++i)
    {
        const Json::Value& entry = definitions[i];
        const std::string place = Item("parameterDefinitions", i);
        UniIdentity uid;
        UniIdentity typeId;
        if (!entry.isObject())
            return Fail(place, L"not an object");
        if (!entry["name"].isString())
            return Fail(Member(place, "name"), L"missing or not a text");
        if (!entry["storageType"].isInt() ||
            !ParameterDefinition::IsStorageType(entry["storageType"].asInt()))
            return Fail(Member(place, "storageType"), L"must be 3 (bool), 4 (int), 5 (double) or 6 (text)");
        if (!ReadUid(entry["uid"], Member(place, "uid"), uid) ||
            !ReadUid(entry["parameterType"], Member(place, "parameterType"), typeId))
            return false;
        if (library.GetParameterDefinitionIdByUid(uid) >= 0)
            return Fail(place, L"parameter definition given twice");
        library.AddParameterDefinition(uid, Wide(entry["name"].asString()), entry["storageType"].asInt(),
                                       typeId);
    }
    return true;
}

bool ModelFileReader::ReadOptionalId(const Json::Value& object, const char* key, const std::string& place,
                                     ElementId& id)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    if (!value.isInt64() || value.asInt64() < 0)
        return Fail(Member(place, key), L"not an element id");
    id = ElementId(value.asInt64());
    return true;
}

bool ModelFileReader::ReadOptionalText(const Json::Value& object, const char* key, const std::string& place,
                                       std::wstring& text)
{
    const Json::Value& value = object[key];
    if (value.isNull())
        return true;
    if (!value.isString())
        return Fail(Member(place, key), L"not a text");
    text = Wide(value.asString());
    return true;
}

bool ModelFileReader::ReadElement(const Json::Value& value, const std::string& place)
{
    if (!value.isObject())
        return Fail(place, L"not an object");
    const Json::Value& id = value["id"];
    if (!id.isInt64() || id.asInt64() < 0)
        return Fail(Member(place, "id"), L"missing or not an element id");
    ElementKind kind;
    if (!value["kind"].isString() || !ElementKindFromName(value["kind"].asCString(), kind))
        return Fail(Member(place, "kind"), L"must be instance, instanceType, family, generic or link");
    UniIdentity category;
    if (!ReadUid(value["category"], Member(place, "category"), category))
        return false;
    Element* element = m_document.AddElement(kind, category, ElementId(id.asInt64()));
    if (!element)
        return Fail(Member(place, "id"), L"element id " + std::to_wstring(id.asInt64()) + L" given twice");
    return ReadElementFields(value, place, *element);
}

bool ModelFileReader::ReadElementFields(const Json::Value& value, const std::string& place, Element& element)
{
    ElementState& state = element.InitialState();
    if (!ReadOptionalText(value, "name", place, state.name) ||
        !ReadOptionalId(value, "type", place, state.typeId) ||
        !ReadOptionalId(value, "level", place, state.levelId) ||
        !ReadOptionalText(value, "flowSection", place, state.flowSectionName) ||
        !ReadOptionalId(value, "linked", place, state.linkedId))
        return false;
    const Json::Value& parameters = value["parameters"];
    if (!parameters.isNull() && !ReadParameters(parameters, Member(place, "parameters"), state.parameters))
        return false;
    const Json::Value& types = value["familyTypes"];
    if (!types.isNull() && !ReadFamilyTypes(types, Member(place, "familyTypes"), state.familyTypes))
        return false;
    const Json::Value& object = value["object"];
    if (!object.isNull() && !ReadExternalObject(object, Member(place, "object"), element))
        return false;
    return true;
}

bool ModelFileReader::ReadParameters(const Json::Value& value, const std::string& place,
                                     std::vector<Parameter>& parameters)
{
    if (!value.isArray())
        return Fail(place, L"not a list");
    parameters.reserve(value.size());
    for (Json::ArrayIndex i = 0; i < value.size(); ++i)
    {
        Parameter parameter;
        if (!ReadParameter(value[i], Item(place, i), parameter))
            return false;
        for (const Parameter& existing : parameters)
            if (existing.GetParameterDefinitionUid() == parameter.GetParameterDefinitionUid())
                return Fail(Item(place, i), L"parameter " + parameter.GetName() + L" given twice");
        parameters.push_back(std::move(parameter));
    }
    return true;
}

bool ModelFileReader::ReadParameter(const Json::Value& value, const std::string& place, Parameter& parameter)
{
    if (!value.isArray() || value.size() != 2 || !value[0].isInt())
        return Fail(place, L"a parameter is [definition index, value]");
    parameter = Parameter(m_document.GetParameterDefinitionLibrary().GetShared(value[0].asInt()));
    if (!parameter.IsValidParameter())
        return Fail(place, L"no parameter definition " + std::to_wstring(value[0].asInt()));
    const Json::Value& stored = value[1];
    switch (parameter.GetParameterStorageType())
    {
    case PST_Bool:
        if (!stored.isBool())
            return Fail(place, parameter.GetName() + L": value must be true or false");
        parameter.SetValueAsBool(stored.asBool());
        break;
    case PST_Int:
        if (!stored.isInt())
            return Fail(place, parameter.GetName() + L": value must be a whole number");
        parameter.SetValueAsInt(stored.asInt());
        break;
    case PST_Double:
        if (!stored.isNumeric() || !std::isfinite(stored.asDouble()))
            return Fail(place, parameter.GetName() + L": value must be a number");
        parameter.SetValueAsDouble(stored.asDouble());
        break;
    default:
        if (!stored.isString())
            return Fail(place, parameter.GetName() + L": value must be a text");
        parameter.SetValueAsString(Wide(stored.asString()));
        break;
    }
    return true;
}

bool ModelFileReader::ReadFamilyTypes(const Json::Value& value, const std::string& place,
                                      std::vector<FamilyType>& types)
{
    if (!value.isArray())
        return Fail(place, L"not a list");
    for (Json::ArrayIndex i = 0; i < value.size(); ++i)
    {
        const Json::Value& entry = value[i];
        const std::string entryPlace = Item(place, i);
        if (!entry.isObject() || !entry["name"].isString())
            return Fail(entryPlace, L"a family type needs a \"name\"");
        std::vector<Parameter> parameters;
        if (!entry["parameters"].isNull() &&
            !ReadParameters(entry["parameters"], Member(entryPlace, "parameters"), parameters))
            return false;
        types.emplace_back(Wide(entry["name"].asString()), std::move(parameters));
    }
    return true;
}

bool ModelFileReader::ReadExternalObject(const Json::Value& value, const std::string& place, Element& element)
{
    if (element.GetKind() != ElementKind::Generic)
        return Fail(place, L"only generic elements carry an object");
    if (!value.isObject() || !value["type"].isString() || value["type"].asString().empty())
        return Fail(place, L"an object needs a \"type\" and \"data\"");
    const std::string typeName = value["type"].asString();
    OwnerPtr<IExternalObject> object = ExternalObjectRegistry::Get()->Create(typeName);
    if (!object)
        object = MakeOwner<UnknownExternalObject>(typeName, value["data"]);
    std::wstring error;
    if (!object->Load(value["data"], error))
        return Fail(Member(place, "data"), error);
    element.ExchangeExternalObject(std::move(object));
    return true;
}

} // namespace tolv
