/*
 * Writes a Document as the JSON text of a model file, with one category, parameter definition or
 * element to a line. Write starts the text in m_text and calls List for each section, and HandOver
 * passes the text on in pieces, so a large model need not be held as one string. m_written is
 * shared by them: once a piece is refused it turns false and the remaining items are skipped. The
 * elements come last, after the definitions their parameters refer to, which lets ModelFileReader
 * load the file in one pass.
 */
#include "ModelFileWriter.h"

#include "DebugMessageMgr.h"
#include "ElementKindName.h"
#include "ModelFile.h"
#include "StringUtil.h"

#include <cmath>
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

// Goes by the storage type, as ReadParameter does when it reads the value back, so the two
// switches must be changed together.
void WriteValue(JsonTextWriter& json, const Parameter& parameter)
{
    switch (parameter.GetParameterStorageType())
    {
    case PST_Bool:
        json.Bool(parameter.GetValueAsBool());
        break;
    case PST_Int:
        json.Int(parameter.GetValueAsInt());
        break;
    case PST_Double:
        json.Double(parameter.GetValueAsDouble());
        break;
    default:
        json.String(Utf8(parameter.GetValueAsString()));
        break;
    }
}

// JSON has no infinities or NaN, and the reader refuses the writer's stand-ins for them; such a
// number is stored as 0, the way parameters store it, with a warning naming the element.
void ReplaceNonFiniteNumbers(Json::Value& value, const Element& element)
{
    // The type is tested first because asDouble throws for a text, a list or an object.
    if (value.type() == Json::realValue && !std::isfinite(value.asDouble()))
    {
        TOLV_DEBUG_WARN(L"not a finite number in the object of element " +
                            std::to_wstring(element.GetId().AsInt64()) + L"; stored as 0",
                        L"platform", L"");
        value = 0.0;
        return;
    }
    // Goes into lists and objects at every depth; a plain value has no members, so the recursion
    // ends there.
    for (Json::Value& member : value)
        ReplaceNonFiniteNumbers(member, element);
}

// For a key left out the reader keeps the default id, so an invalid id is never written as a
// number.
void WriteOptionalId(JsonTextWriter& json, const char* key, const ElementId& id)
{
    if (id.IsValid())
        json.Key(key).Int(id.AsInt64());
}
} // namespace

ModelFileWriter::ModelFileWriter()
{
    // Empty indentation keeps the data free of line breaks, so an element stays on one line; the
    // reader counts lines to size its element index. With 17 significant digits a double reads
    // back as the same value.
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 17;
    m_dataWriter.reset(builder.newStreamWriter());
}

// Commas stand only between items. `last` concerns the section itself: it drops the comma after
// the closing bracket, because JSON allows none before the final brace.
template <typename Item, typename WriteItem>
void ModelFileWriter::List(const char* name, const std::vector<Item>& items, WriteItem writeItem, bool last)
{
    m_text += "  \"";
    m_text += name;
    m_text += "\": [\n";
    for (std::size_t i = 0; i < items.size() && m_written; ++i)
    {
        m_text += "    ";
        JsonTextWriter json(m_text);
        writeItem(json, items[i]);
        m_text += i + 1 == items.size() ? "\n" : ",\n";
        HandOver();
    }
    m_text += last ? "  ]\n" : "  ],\n";
}

// Writes pairs such as [4, 2.5]. The index is the library's number for the definition, which the
// reader uses to look it up again.
void ModelFileWriter::WriteParameters(JsonTextWriter& json, const std::vector<Parameter>& parameters)
{
    const ParameterDefinitionLibrary& library = m_document->GetParameterDefinitionLibrary();
    json.BeginArray();
    for (const Parameter& parameter : parameters)
    {
        json.BeginArray().Int(library.GetParameterDefinitionIdByUid(parameter.GetParameterDefinitionUid()));
        WriteValue(json, parameter);
        json.EndArray();
    }
    json.EndArray();
}

// The element must have an external object; WriteElement asks before calling. Numbers are replaced
// in the saved data, between Save and write, so the serialized text can go in through Raw
// unchanged.
void ModelFileWriter::WriteExternalObject(JsonTextWriter& json, const Element& element)
{
    const IExternalObject& object = *element.GetExternalObject();
    Json::Value data;
    object.Save(data);
    ReplaceNonFiniteNumbers(data, element);
    std::ostringstream stream;
    m_dataWriter->write(data, &stream);
    json.BeginObject().Key("type").String(object.GetTypeName()).Key("data").Raw(stream.str()).EndObject();
}

// The id, kind, category and name are written for every element. The other members are left out
// when empty or invalid, and the reader then keeps its defaults.
void ModelFileWriter::WriteElement(JsonTextWriter& json, const Element& element)
{
    const ElementState& state = element.GetState();
    json.BeginObject()
        .Key("id")
        .Int(element.GetId().AsInt64())
        .Key("kind")
        .String(ElementKindName(element.GetKind()))
        .Key("category")
        .String(UidText(element.GetCategoryUid()))
        .Key("name")
        .String(Utf8(state.name));
    WriteOptionalId(json, "type", state.typeId);
    WriteOptionalId(json, "level", state.levelId);
    if (!state.flowSectionName.empty())
        json.Key("flowSection").String(Utf8(state.flowSectionName));
    WriteOptionalId(json, "linked", state.linkedId);
    if (!state.parameters.empty())
        WriteParameters(json.Key("parameters"), state.parameters);
    if (!state.familyTypes.empty())
    {
        json.Key("familyTypes").BeginArray();
        for (const FamilyType& type : state.familyTypes)
        {
            json.BeginObject().Key("name").String(Utf8(type.GetName())).Key("parameters");
            WriteParameters(json, type.GetOwnParameters());
            json.EndObject();
        }
        json.EndArray();
    }
    if (element.GetExternalObject())
        WriteExternalObject(json.Key("object"), element);
    json.EndObject();
}

// Passes the text on once 1 << 20 = 1048576 bytes have gathered, or whatever there is when `last`
// is set. List calls this only between items, so a piece ends at a line end and can exceed the
// limit by part of an item. After a refusal nothing more is passed on.
void ModelFileWriter::HandOver(bool last)
{
    constexpr std::size_t kPieceBytes = 1 << 20;
    if (!m_written || (!last && m_text.size() < kPieceBytes))
        return;
    m_written = (*m_write)(m_text);
    m_text.clear();
}

// This receiver accepts each piece, so the result of the other Write needs no check.
std::string ModelFileWriter::Write(const Document& document)
{
    std::string text;
    Write(document,
          [&text](std::string_view piece)
          {
              text += piece;
              return true;
          });
    return text;
}

// `write` must use or copy each piece before it returns, since m_text is cleared right after, and
// returns false to stop the run. Setting m_written and m_text anew lets one writer be used again,
// also after a refused run.
bool ModelFileWriter::Write(const Document& document, const PieceWriter& write)
{
    m_document = &document;
    m_write = &write;
    m_written = true;
    m_text =
        "{\n  \"format\": \"oxmodel\",\n  \"formatVersion\": " + std::to_string(ModelFile::kFormatVersion) +
        ",\n  \"project\": " + (document.IsProjectDocument() ? "true" : "false") + ",\n";
    List(
        "categories", document.GetCategoryLibrary().GetAllCategories(),
        [](JsonTextWriter& json, const ICategory* category)
        {
            json.BeginObject()
                .Key("uid")
                .String(UidText(category->GetUid()))
                .Key("name")
                .String(Utf8(category->GetName()))
                .Key("parent")
                .String(UidText(category->GetParentUid()))
                .EndObject();
        },
        false);
    List(
        "parameterDefinitions", document.GetParameterDefinitionLibrary().GetAllParameterDefinitions(),
        [](JsonTextWriter& json, const IParameterDefinition* definition)
        {
            json.BeginObject()
                .Key("uid")
                .String(UidText(definition->GetUid()))
                .Key("name")
                .String(Utf8(definition->GetName()))
                .Key("storageType")
                .Int(definition->GetStorageType())
                .Key("parameterType")
                .String(UidText(definition->GetParameterTypeId()))
                .EndObject();
        },
        false);
    List(
        "elements", document.GetOrderedElements(),
        [this](JsonTextWriter& json, const Element* element) { WriteElement(json, *element); }, true);
    m_text += "}\n";
    HandOver(true);
    // Both pointers refer to the caller's objects, which may be gone after this call.
    m_document = nullptr;
    m_write = nullptr;
    return m_written;
}

} // namespace tolv
