#include "ModelFileReader.h"

#include "ElementKindName.h"
#include "ExternalObjectRegistry.h"
#include "GuidUtils.h"
#include "JsonConversion.h"
#include "ModelFile.h"
#include "StringUtil.h"
#include "UnknownExternalObject.h"

#include <climits>
#include <cmath>

namespace tolv
{

namespace
{
// Ids are whole numbers that a double holds exactly.
constexpr double kLargestId = 9007199254740992.0;

std::wstring Wide(const std::string& text)
{
    return StringUtil::ToWString(text);
}

std::wstring Wide(const QString& text)
{
    return text.toStdWString();
}

bool IsAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

bool IsInt(const QJsonValue& value)
{
    return IsWholeNumber(value, INT_MIN, INT_MAX);
}

QJsonValue At(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}

} // namespace

bool ModelFileReader::Fail(const ModelFilePlace& place, const std::wstring& what)
{
    m_error = Wide(place.ToString()) + L": " + what;
    return false;
}

bool ModelFileReader::Read(const QJsonObject& root, int& formatVersion)
{
    if (!ReadFormat(root, formatVersion))
        return false;
    const QJsonValue project = At(root, "project");
    if (!IsAbsent(project) && !project.isBool())
        return Fail("project", L"must be true or false");
    m_document.SetProjectDocument(IsAbsent(project) || project.toBool());
    if (!ReadCategories(At(root, "categories")) ||
        !ReadParameterDefinitions(At(root, "parameterDefinitions")))
        return false;
    const QJsonValue elements = At(root, "elements");
    if (!elements.isArray())
        return Fail("elements", L"missing or not a list");
    const QJsonArray list = elements.toArray();
    m_document.Reserve(static_cast<std::size_t>(list.size()));
    const ModelFilePlace elementsPlace("elements");
    int index = 0;
    for (const QJsonValue element : list)
        if (!ReadElement(element, ModelFilePlace(elementsPlace, index++)))
            return false;
    return true;
}

bool ModelFileReader::ReadFormat(const QJsonObject& root, int& formatVersion)
{
    const QJsonValue format = At(root, "format");
    if (format.toString() != QLatin1String("oxmodel"))
        return Fail("format", L"not a model file (\"format\" must be \"oxmodel\")");
    const QJsonValue version = At(root, "formatVersion");
    if (!IsInt(version))
        return Fail("formatVersion", L"missing or not a whole number");
    formatVersion = version.toInt();
    if (formatVersion > ModelFile::kFormatVersion)
        return Fail("formatVersion", L"version " + std::to_wstring(formatVersion) +
                                         L" was written by a newer program; this one reads up to version " +
                                         std::to_wstring(ModelFile::kFormatVersion));
    if (formatVersion < ModelFile::kOldestFormatVersion)
        return Fail("formatVersion", L"unknown version " + std::to_wstring(formatVersion));
    return true;
}

bool ModelFileReader::ReadUid(const QJsonValue& value, const ModelFilePlace& place, UniIdentity& uid)
{
    if (!value.isString())
        return Fail(place, L"missing or not an identity text");
    const QString qtext = value.toString();
    const auto cached = m_uidCache.constFind(qtext);
    if (cached != m_uidCache.constEnd())
    {
        uid = cached.value();
        return true;
    }
    GUID guid;
    if (!GuidUtils::TryParse(Wide(qtext), guid) || !UniIdentity(guid).IsValid())
        return Fail(place, L"not a valid identity: " + Wide(qtext));
    uid = UniIdentity(guid);
    m_uidCache.insert(qtext, uid);
    return true;
}

bool ModelFileReader::ReadCategories(const QJsonValue& categories)
{
    if (!categories.isArray())
        return Fail("categories", L"missing or not a list");
    const QJsonArray list = categories.toArray();
    const ModelFilePlace categoriesPlace("categories");
    for (int i = 0; i < list.size(); ++i)
    {
        const QJsonObject entry = list.at(i).toObject();
        const ModelFilePlace place(categoriesPlace, i);
        UniIdentity uid;
        UniIdentity parent;
        if (!list.at(i).isObject())
            return Fail(place, L"not an object");
        if (!At(entry, "name").isString())
            return Fail(ModelFilePlace(place, "name"), L"missing or not a text");
        if (!ReadUid(At(entry, "uid"), ModelFilePlace(place, "uid"), uid) ||
            !ReadUid(At(entry, "parent"), ModelFilePlace(place, "parent"), parent))
            return false;
        if (!m_document.GetCategoryLibrary().AddCategory(uid, Wide(At(entry, "name").toString()), parent))
            return Fail(place, L"category given twice");
    }
    return true;
}

bool ModelFileReader::ReadParameterDefinitions(const QJsonValue& definitions)
{
    if (!definitions.isArray())
        return Fail("parameterDefinitions", L"missing or not a list");
    ParameterDefinitionLibrary& library = m_document.GetParameterDefinitionLibrary();
    const QJsonArray list = definitions.toArray();
    const ModelFilePlace definitionsPlace("parameterDefinitions");
    for (int i = 0; i < list.size(); ++i)
    {
        const QJsonObject entry = list.at(i).toObject();
        const ModelFilePlace place(definitionsPlace, i);
        UniIdentity uid;
        UniIdentity typeId;
        if (!list.at(i).isObject())
            return Fail(place, L"not an object");
        if (!At(entry, "name").isString())
            return Fail(ModelFilePlace(place, "name"), L"missing or not a text");
        const QJsonValue storage = At(entry, "storageType");
        if (!IsInt(storage) || !ParameterDefinition::IsStorageType(storage.toInt()))
            return Fail(ModelFilePlace(place, "storageType"),
                        L"must be 3 (bool), 4 (int), 5 (double) or 6 (text)");
        if (!ReadUid(At(entry, "uid"), ModelFilePlace(place, "uid"), uid) ||
            !ReadUid(At(entry, "parameterType"), ModelFilePlace(place, "parameterType"), typeId))
            return false;
        if (library.GetParameterDefinitionIdByUid(uid) >= 0)
            return Fail(place, L"parameter definition given twice");
        library.AddParameterDefinition(uid, Wide(At(entry, "name").toString()), storage.toInt(), typeId);
    }
    return true;
}

bool ModelFileReader::ReadId(const QJsonValue& value, const ModelFilePlace& place, ElementId& id)
{
    if (!IsWholeNumber(value, 0, kLargestId))
        return Fail(place, L"missing or not an element id");
    id = ElementId(static_cast<Int64>(value.toDouble()));
    return true;
}

bool ModelFileReader::ReadOptionalId(const QJsonObject& object, const char* key, const ModelFilePlace& place,
                                     ElementId& id)
{
    const QJsonValue value = At(object, key);
    return IsAbsent(value) || ReadId(value, ModelFilePlace(place, key), id);
}

bool ModelFileReader::ReadOptionalText(const QJsonObject& object, const char* key,
                                       const ModelFilePlace& place, std::wstring& text)
{
    const QJsonValue value = At(object, key);
    if (IsAbsent(value))
        return true;
    if (!value.isString())
        return Fail(ModelFilePlace(place, key), L"not a text");
    text = Wide(value.toString());
    return true;
}

bool ModelFileReader::ReadElement(const QJsonValue& item, const ModelFilePlace& place)
{
    if (!item.isObject())
        return Fail(place, L"not an object");
    const QJsonObject value = item.toObject();
    ElementId id;
    if (!ReadId(At(value, "id"), ModelFilePlace(place, "id"), id))
        return false;
    ElementKind kind;
    if (!ElementKindFromName(At(value, "kind").toString(), kind))
        return Fail(ModelFilePlace(place, "kind"),
                    L"must be instance, instanceType, family, generic or link");
    UniIdentity category;
    if (!ReadUid(At(value, "category"), ModelFilePlace(place, "category"), category))
        return false;
    Element* element = m_document.AddElement(kind, category, id);
    if (!element)
        return Fail(ModelFilePlace(place, "id"),
                    L"element id " + std::to_wstring(id.AsInt64()) + L" given twice");
    return ReadElementFields(value, place, *element);
}

bool ModelFileReader::ReadElementFields(const QJsonObject& value, const ModelFilePlace& place,
                                        Element& element)
{
    ElementState& state = element.InitialState();
    if (!ReadOptionalText(value, "name", place, state.name) ||
        !ReadOptionalId(value, "type", place, state.typeId) ||
        !ReadOptionalId(value, "level", place, state.levelId) ||
        !ReadOptionalText(value, "flowSection", place, state.flowSectionName) ||
        !ReadOptionalId(value, "linked", place, state.linkedId))
        return false;
    const QJsonValue parameters = At(value, "parameters");
    if (!IsAbsent(parameters) &&
        !ReadParameters(parameters, ModelFilePlace(place, "parameters"), state.parameters))
        return false;
    const QJsonValue types = At(value, "familyTypes");
    if (!IsAbsent(types) && !ReadFamilyTypes(types, ModelFilePlace(place, "familyTypes"), state.familyTypes))
        return false;
    const QJsonValue object = At(value, "object");
    if (!IsAbsent(object) && !ReadExternalObject(object, ModelFilePlace(place, "object"), element))
        return false;
    return true;
}

bool ModelFileReader::ReadParameters(const QJsonValue& value, const ModelFilePlace& place,
                                     std::vector<Parameter>& parameters)
{
    if (!value.isArray())
        return Fail(place, L"not a list");
    const QJsonArray list = value.toArray();
    parameters.reserve(static_cast<std::size_t>(list.size()));
    int i = 0;
    for (const QJsonValue item : list)
    {
        Parameter parameter;
        if (!ReadParameter(item, ModelFilePlace(place, i), parameter))
            return false;
        for (const Parameter& existing : parameters)
            if (existing.GetParameterDefinitionUid() == parameter.GetParameterDefinitionUid())
                return Fail(ModelFilePlace(place, i), L"parameter " + parameter.GetName() + L" given twice");
        parameters.push_back(std::move(parameter));
        ++i;
    }
    return true;
}

bool ModelFileReader::ReadParameter(const QJsonValue& value, const ModelFilePlace& place,
                                    Parameter& parameter)
{
    const QJsonArray pair = value.toArray();
    if (!value.isArray() || pair.size() != 2 || !IsInt(pair.at(0)))
        return Fail(place, L"a parameter is [definition index, value]");
    const int index = pair.at(0).toInt();
    parameter = Parameter(m_document.GetParameterDefinitionLibrary().GetShared(index));
    if (!parameter.IsValidParameter())
        return Fail(place, L"no parameter definition " + std::to_wstring(index));
    const QJsonValue stored = pair.at(1);
    switch (parameter.GetParameterStorageType())
    {
    case PST_Bool:
        if (!stored.isBool())
            return Fail(place, parameter.GetName() + L": value must be true or false");
        parameter.SetValueAsBool(stored.toBool());
        break;
    case PST_Int:
        if (!IsInt(stored))
            return Fail(place, parameter.GetName() + L": value must be a whole number");
        parameter.SetValueAsInt(stored.toInt());
        break;
    case PST_Double:
        if (!stored.isDouble() || !std::isfinite(stored.toDouble()))
            return Fail(place, parameter.GetName() + L": value must be a number");
        parameter.SetValueAsDouble(stored.toDouble());
        break;
    default:
        if (!stored.isString())
            return Fail(place, parameter.GetName() + L": value must be a text");
        parameter.SetValueAsString(Wide(stored.toString()));
        break;
    }
    return true;
}

bool ModelFileReader::ReadFamilyTypes(const QJsonValue& value, const ModelFilePlace& place,
                                      std::vector<FamilyType>& types)
{
    if (!value.isArray())
        return Fail(place, L"not a list");
    const QJsonArray list = value.toArray();
    for (int i = 0; i < list.size(); ++i)
    {
        const QJsonObject entry = list.at(i).toObject();
        const ModelFilePlace entryPlace(place, i);
        if (!At(entry, "name").isString())
            return Fail(entryPlace, L"a family type needs a \"name\"");
        std::vector<Parameter> parameters;
        const QJsonValue typeParameters = At(entry, "parameters");
        if (!IsAbsent(typeParameters) &&
            !ReadParameters(typeParameters, ModelFilePlace(entryPlace, "parameters"), parameters))
            return false;
        types.emplace_back(Wide(At(entry, "name").toString()), std::move(parameters));
    }
    return true;
}

bool ModelFileReader::ReadExternalObject(const QJsonValue& value, const ModelFilePlace& place,
                                         Element& element)
{
    if (element.GetKind() != ElementKind::Generic)
        return Fail(place, L"only generic elements carry an object");
    const QJsonObject entry = value.toObject();
    const std::string typeName = At(entry, "type").toString().toStdString();
    if (typeName.empty())
        return Fail(place, L"an object needs a \"type\" and \"data\"");
    const Json::Value data = ToJsonCppValue(At(entry, "data"));
    OwnerPtr<IExternalObject> object = ExternalObjectRegistry::Get()->Create(typeName);
    if (!object)
        object = MakeOwner<UnknownExternalObject>(typeName, data);
    std::wstring error;
    if (!object->Load(data, error))
        return Fail(ModelFilePlace(place, "data"), error);
    element.ExchangeExternalObject(std::move(object));
    return true;
}

} // namespace tolv
