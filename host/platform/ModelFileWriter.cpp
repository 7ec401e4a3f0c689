#include "ModelFileWriter.h"

#include "ElementKindName.h"
#include "ModelFile.h"
#include "StringUtil.h"

#include <sstream>

namespace tolv
{

namespace
{
std::string Utf8(const std::wstring& text)
{
    return StringUtil::ToString(text);
}

std::string UidText(const UniIdentity& uid)
{
    return Utf8(uid.GetGuidString());
}

Json::Value ParameterValue(const Parameter& parameter)
{
    switch (parameter.GetParameterStorageType())
    {
    case PST_Bool:
        return Json::Value(parameter.GetValueAsBool());
    case PST_Int:
        return Json::Value(parameter.GetValueAsInt());
    case PST_Double:
        return Json::Value(parameter.GetValueAsDouble());
    default:
        return Json::Value(Utf8(parameter.GetValueAsString()));
    }
}
} // namespace

ModelFileWriter::ModelFileWriter()
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 17;
    m_writer.reset(builder.newStreamWriter());
}

void ModelFileWriter::Line(const Json::Value& value, bool last)
{
    std::ostringstream stream;
    m_writer->write(value, &stream);
    m_text += "    ";
    m_text += stream.str();
    m_text += last ? "\n" : ",\n";
}

Json::Value ModelFileWriter::ParametersValue(const std::vector<Parameter>& parameters) const
{
    const ParameterDefinitionLibrary& library = m_document->GetParameterDefinitionLibrary();
    Json::Value list(Json::arrayValue);
    for (const Parameter& parameter : parameters)
    {
        Json::Value pair(Json::arrayValue);
        pair.append(library.GetParameterDefinitionIdByUid(parameter.GetParameterDefinitionUid()));
        pair.append(ParameterValue(parameter));
        list.append(std::move(pair));
    }
    return list;
}

Json::Value ModelFileWriter::ElementValue(const Element& element) const
{
    const ElementState& state = element.GetState();
    Json::Value value(Json::objectValue);
    value["id"] = Json::Int64(element.GetId().AsInt64());
    value["kind"] = ElementKindName(element.GetKind());
    value["category"] = UidText(element.GetCategoryUid());
    value["name"] = Utf8(state.name);
    if (state.typeId.IsValid())
        value["type"] = Json::Int64(state.typeId.AsInt64());
    if (state.levelId.IsValid())
        value["level"] = Json::Int64(state.levelId.AsInt64());
    if (!state.flowSectionName.empty())
        value["flowSection"] = Utf8(state.flowSectionName);
    if (state.linkedId.IsValid())
        value["linked"] = Json::Int64(state.linkedId.AsInt64());
    if (!state.parameters.empty())
        value["parameters"] = ParametersValue(state.parameters);
    if (!state.familyTypes.empty())
    {
        Json::Value& types = value["familyTypes"] = Json::Value(Json::arrayValue);
        for (const FamilyType& type : state.familyTypes)
        {
            Json::Value entry(Json::objectValue);
            entry["name"] = Utf8(type.GetName());
            entry["parameters"] = ParametersValue(type.GetOwnParameters());
            types.append(std::move(entry));
        }
    }
    if (const IExternalObject* object = element.GetExternalObject())
    {
        Json::Value& entry = value["object"] = Json::Value(Json::objectValue);
        entry["type"] = object->GetTypeName();
        object->Save(entry["data"]);
    }
    return value;
}

std::string ModelFileWriter::Write(const Document& document)
{
    m_document = &document;
    m_text =
        "{\n  \"format\": \"oxmodel\",\n  \"formatVersion\": " + std::to_string(ModelFile::kFormatVersion) +
        ",\n  \"project\": " + (document.IsProjectDocument() ? "true" : "false") + ",\n  \"categories\": [\n";
    const auto categories = document.GetCategoryLibrary().GetAllCategories();
    for (std::size_t i = 0; i < categories.size(); ++i)
    {
        Json::Value value(Json::objectValue);
        value["uid"] = UidText(categories[i]->GetUid());
        value["name"] = Utf8(categories[i]->GetName());
        value["parent"] = UidText(categories[i]->GetParentUid());
        Line(value, i + 1 == categories.size());
    }
    m_text += "  ],\n  \"parameterDefinitions\": [\n";
    const auto definitions = document.GetParameterDefinitionLibrary().GetAllParameterDefinitions();
    for (std::size_t i = 0; i < definitions.size(); ++i)
    {
        Json::Value value(Json::objectValue);
        value["uid"] = UidText(definitions[i]->GetUid());
        value["name"] = Utf8(definitions[i]->GetName());
        value["storageType"] = definitions[i]->GetStorageType();
        value["parameterType"] = UidText(definitions[i]->GetParameterTypeId());
        Line(value, i + 1 == definitions.size());
    }
    m_text += "  ],\n  \"elements\": [\n";
    const auto& elements = document.GetOrderedElements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        Line(ElementValue(*elements[i]), i + 1 == elements.size());
    m_text += "  ]\n}\n";
    m_document = nullptr;
    return std::move(m_text);
}

} // namespace tolv
