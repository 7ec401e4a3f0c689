/*
 * Loads the JSON text of a model file into a Document, first in one fast pass and, if that returns
 * false, again from the start in a stricter order. In both, the head (format, project flag,
 * categories, parameter definitions) is loaded before the elements, whose parameters look up their
 * definitions by index. The reading methods return false on a fault and their callers pass it
 * straight up; the message left by Fail or SyntaxFault counts only in the second pass. m_onePass
 * decides whether an element's parameters come straight from the cursor or from raw text kept for
 * later. ModelFileReferenceCheck follows the references once their targets are loaded.
 */
#include "ModelFileReader.h"

#include "ElementKindName.h"
#include "ExternalObjectRegistry.h"
#include "GuidUtils.h"
#include "ModelFile.h"
#include "ModelFileReferenceCheck.h"
#include "StringUtil.h"
#include "UnknownExternalObject.h"

#include <json/reader.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <iterator>
#include <memory>

namespace tolv
{

namespace
{
using Kind = JsonCursor::Kind;

// Ids are whole numbers that a double holds exactly.
constexpr double kLargestId = static_cast<double>(ElementId::LargestId);

// The count must match ModelFileFields<6>, and ReadHeadThenElements walks this list to see that
// everything except "elements" has been met. The order of the names does not bind the file.
const std::array<const char*, 6> kTopNames = {"format",     "formatVersion",        "project",
                                              "categories", "parameterDefinitions", "elements"};

std::wstring Wide(std::string_view text)
{
    return StringUtil::ToWString(text);
}

// Compares with floor, so 3 and 3.0 pass and 3.5 does not (floor gives 3). Callers cast only after
// this range check: casting a double that does not fit the target type is undefined behaviour in
// C++.
bool IsWholeNumber(const ModelFileField& field, double minimum, double maximum)
{
    return field.IsNumber() && std::floor(field.number) == field.number && field.number >= minimum &&
           field.number <= maximum;
}

bool IsInt(const ModelFileField& field)
{
    return IsWholeNumber(field, INT_MIN, INT_MAX);
}

// End and Invalid do not count as scalars, so ReadCarefully leaves them to ReadTop and its syntax
// fault instead of reporting a wrong top-level type.
bool IsScalar(Kind kind)
{
    return kind != Kind::Object && kind != Kind::Array && kind != Kind::End && kind != Kind::Invalid;
}

std::wstring Position(std::string_view text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    // Searching from end - 1 leaves an offset that stands on a line break in the line which that
    // break ends. For end 0 the subtraction would wrap round to a huge number.
    const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n') + 1;
    const std::size_t column = lineStart == std::string_view::npos || end == 0 ? end + 1 : end - lineStart;
    return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column);
}
std::size_t LineCount(std::string_view text)
{
    std::size_t lines = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ++lines;
    return lines;
}
} // namespace

// These names must agree with the keys ModelFileWriter writes and with those passed to
// m_element.Get further down; there are as many as ElementFields holds.
ModelFileReader::ModelFileReader(Document& document)
    : m_document(document), m_element({"id", "kind", "category", "name", "type", "level", "flowSection",
                                       "linked", "parameters", "familyTypes", "object"})
{
}

// The result is false in every case, so a caller can set the message and leave in one statement,
// also at the end of an || chain as in ReadCategories. An id fault in the fourth element reads
// "elements[3].id: ...".
bool ModelFileReader::Fail(const ModelFilePlace& place, const std::wstring& what)
{
    m_error = Wide(place.ToString()) + L": " + what;
    return false;
}

// The error offset is looked up in m_text, so it must count from the start of the whole file, also
// for a cursor over a nested list. A cursor that stopped without a failure of its own gets the
// general wording.
bool ModelFileReader::SyntaxFault(const JsonCursor& cursor)
{
    m_error = L"not valid JSON: " + Position(m_text, cursor.GetErrorOffset()) + L": " +
              Wide(cursor.HasFailed() ? cursor.GetError() : "unexpected text");
    return false;
}

// raw must be a view into m_text: the pointer difference is its offset in the file, which the new
// cursor needs to place its faults by file line. With a view of a copy the subtraction would be
// undefined.
JsonCursor ModelFileReader::CursorOver(std::string_view raw) const
{
    return JsonCursor(raw, static_cast<std::size_t>(raw.data() - m_text.data()));
}

// The text must stay alive and unchanged during the call, since m_text and the raw views of the
// fields point into it. formatVersion may be set even when the result is false, because ReadFormat
// stores it before checking its range.
bool ModelFileReader::Read(std::string_view text, int& formatVersion)
{
    m_text = text;
    // Files as written hold one element a line: the lines size the element index once, instead
    // of its growing step by step.
    m_document.Reserve(LineCount(text));
    // A sound file, written with its elements last, reads in one pass. Anything else, a faulty
    // file above all, is read again the careful way, so that the message names the first fault.
    if (ReadInOnePass(formatVersion))
        return true;
    // What the first try loaded must go before the second starts, or a category or element left
    // behind would be refused as given twice. The identity cache and the last texts can stay: they
    // depend only on the text they were converted from, not on the document.
    m_parameters.clear();
    m_document.Clear();
    m_error.clear();
    return ReadCarefully(formatVersion);
}

bool ModelFileReader::ReadInOnePass(int& formatVersion)
{
    m_onePass = true;
    bool read = false;
    try
    {
        JsonCursor cursor(m_text);
        ModelFileFields<6> top(kTopNames);
        bool elementsRead = false;
        // The elements are loaded inside top.Read, as soon as their key comes up. References are
        // checked last, because an element may refer to one that stands later in the list.
        // elementsRead stays false for a file with no "elements" member, which the other
        // conditions alone would not notice.
        read = cursor.Peek() == Kind::Object &&
               top.Read(cursor, "elements",
                        [&](JsonCursor& at)
                        { return elementsRead = ReadHeadThenElements(top, at, formatVersion); }) &&
               cursor.ExpectEnd() && elementsRead &&
               ModelFileReferenceCheck(m_document).CheckElements(m_error);
    }
    catch (const std::exception&)
    {
        // An exception only ends this try; ReadCarefully then starts again from the beginning of
        // the text.
        read = false;
    }
    // The flag must be off before ReadCarefully runs, or ReadElementFields would take parameters
    // from m_parameters, which the second pass does not fill.
    m_onePass = false;
    return read;
}

// Runs when top.Read reaches "elements". A name still at Kind::End has not been met by then: if
// "categories" comes after "elements", or "project" is left out, the result is false and the file
// goes to ReadCarefully, which accepts both.
bool ModelFileReader::ReadHeadThenElements(const ModelFileFields<6>& top, JsonCursor& cursor,
                                           int& formatVersion)
{
    // What the elements refer to must have come before them.
    for (const char* name : kTopNames)
        if (top.Get(name).kind == Kind::End && std::string_view(name) != "elements")
            return false;
    return ReadHead(top, formatVersion) && ReadElementList(cursor);
}

// Collects the top members first and loads from them afterwards, so their order in the file does
// not matter. Messages follow the order of loading: a bad category is reported before a bad
// element even when the elements stand first in the text.
bool ModelFileReader::ReadCarefully(int& formatVersion)
{
    JsonCursor cursor(m_text);
    const Kind kind = cursor.Peek();
    if (kind == Kind::Array || IsScalar(kind))
        return Fail("(top)", L"a model file is a JSON object");
    ModelFileFields<6> top(kTopNames);
    if (!ReadTop(cursor, top))
        return false;
    const Field& elements = top.Get("elements");
    if (!ReadHead(top, formatVersion))
        return false;
    if (!elements.IsArray())
        return Fail("elements", L"missing or not a list");
    JsonCursor elementCursor = CursorOver(elements.raw);
    return ReadElementList(elementCursor) && ModelFileReferenceCheck(m_document).CheckElements(m_error);
}

// Parents are checked once the whole category list is loaded, so a category may stand before its
// parent.
bool ModelFileReader::ReadHead(const ModelFileFields<6>& top, int& formatVersion)
{
    if (!ReadFormat(top, formatVersion))
        return false;
    const auto& project = top.Get("project");
    if (!project.IsAbsent() && !project.IsBool())
        return Fail("project", L"must be true or false");
    // Leaving "project" out means true; only an explicit false marks the document as not a
    // project.
    m_document.SetProjectDocument(project.IsAbsent() || project.kind == Kind::True);
    return ReadCategories(top.Get("categories")) &&
           ModelFileReferenceCheck(m_document).CheckCategories(m_error) &&
           ReadParameterDefinitions(top.Get("parameterDefinitions"));
}

bool ModelFileReader::ReadTop(JsonCursor& cursor, ModelFileFields<6>& top)
{
    // The whole text is checked first, so that a syntax fault is found before anything loads.
    if (!top.Read(cursor) || !cursor.ExpectEnd())
        return SyntaxFault(cursor);
    return true;
}

// Runs first in the head, so JSON of another kind is refused for its format and not for some
// member it lacks. Versions from kOldestFormatVersion to kFormatVersion are accepted, both ends
// included.
bool ModelFileReader::ReadFormat(const ModelFileFields<6>& top, int& formatVersion)
{
    const auto& format = top.Get("format");
    if (!format.IsString() || format.text != "oxmodel")
        return Fail("format", L"not a model file (\"format\" must be \"oxmodel\")");
    const auto& version = top.Get("formatVersion");
    if (!IsInt(version))
        return Fail("formatVersion", L"missing or not a whole number");
    formatVersion = static_cast<int>(version.number);
    if (formatVersion > ModelFile::kFormatVersion)
        return Fail("formatVersion", L"version " + std::to_wstring(formatVersion) +
                                         L" was written by a newer program; this one reads up to version " +
                                         std::to_wstring(ModelFile::kFormatVersion));
    if (formatVersion < ModelFile::kOldestFormatVersion)
        return Fail("formatVersion", L"unknown version " + std::to_wstring(formatVersion));
    return true;
}

// Tries the cheapest source first: the identity read last, then the cache, then a real parse. Only
// identities that parsed and are valid enter the cache, so a hit needs no further check.
// m_lastUidText starts out empty; without the empty() test, an empty text would match it and pass
// as an identity before any was read.
bool ModelFileReader::ReadUid(const Field& field, const ModelFilePlace& place, UniIdentity& uid)
{
    if (!field.IsString())
        return Fail(place, L"missing or not an identity text");
    // Neighbouring elements mostly share their category.
    if (!m_lastUidText.empty() && field.text == m_lastUidText)
    {
        uid = m_lastUid;
        return true;
    }
    const auto cached = m_uidCache.find(std::string(field.text));
    if (cached != m_uidCache.end())
        return RememberUid(field.text, cached->second, uid);
    GUID guid;
    if (!GuidUtils::TryParse(Wide(field.text), guid) || !UniIdentity(guid).IsValid())
        return Fail(place, L"not a valid identity: " + Wide(field.text));
    m_uidCache.emplace(std::string(field.text), UniIdentity(guid));
    return RememberUid(field.text, UniIdentity(guid), uid);
}

// The text is copied into the reader's own string, so the comparison in the next ReadUid does not
// depend on the field it came from.
bool ModelFileReader::RememberUid(std::string_view text, const UniIdentity& read, UniIdentity& uid)
{
    m_lastUidText = text;
    m_lastUid = read;
    uid = read;
    return true;
}

// entry is filled anew for each item, and handle reads it through its own reference, so handle
// must take out what it needs before it returns. It must also have set the message before
// returning false, since nothing is added here.
template <std::size_t N, typename Handle>
bool ModelFileReader::ReadObjectList(const Field& field, const char* listName, ModelFileFields<N>& entry,
                                     Handle handle)
{
    if (!field.IsArray())
        return Fail(listName, L"missing or not a list");
    JsonCursor cursor = CursorOver(field.raw);
    const ModelFilePlace list(listName);
    cursor.BeginArray();
    for (int i = 0; cursor.NextItem(); ++i)
    {
        const ModelFilePlace place(list, i);
        if (cursor.Peek() != Kind::Object)
            return Fail(place, L"not an object");
        if (!entry.Read(cursor))
            return SyntaxFault(cursor);
        if (!handle(place))
            return false;
    }
    // NextItem returns false both at the end of the list and on a syntax fault; HasFailed tells
    // the two apart. The other list loops end in the same way.
    return !cursor.HasFailed() || SyntaxFault(cursor);
}

// Each entry needs a name, a uid and a parent. The parent must be a valid identity text here,
// while whether such a category exists is left to CheckCategories.
bool ModelFileReader::ReadCategories(const Field& categories)
{
    ModelFileFields<3> entry({"uid", "name", "parent"});
    return ReadObjectList(categories, "categories", entry,
                          [&](const ModelFilePlace& place)
                          {
                              UniIdentity uid;
                              UniIdentity parent;
                              if (!entry.Get("name").IsString())
                                  return Fail(ModelFilePlace(place, "name"), L"missing or not a text");
                              if (!ReadUid(entry.Get("uid"), ModelFilePlace(place, "uid"), uid) ||
                                  !ReadUid(entry.Get("parent"), ModelFilePlace(place, "parent"), parent))
                                  return false;
                              return m_document.GetCategoryLibrary().AddCategory(
                                         uid, Wide(entry.Get("name").text), parent) ||
                                     Fail(place, L"category given twice");
                          });
}

bool ModelFileReader::ReadParameterDefinitions(const Field& definitions)
{
    ParameterDefinitionLibrary& library = m_document.GetParameterDefinitionLibrary();
    ModelFileFields<4> entry({"uid", "name", "storageType", "parameterType"});
    return ReadObjectList(
        definitions, "parameterDefinitions", entry,
        [&](const ModelFilePlace& place)
        {
            UniIdentity uid;
            UniIdentity typeId;
            if (!entry.Get("name").IsString())
                return Fail(ModelFilePlace(place, "name"), L"missing or not a text");
            const auto& storage = entry.Get("storageType");
            // IsInt comes first so that the cast to int is within range.
            if (!IsInt(storage) || !ParameterDefinition::IsStorageType(static_cast<int>(storage.number)))
                return Fail(ModelFilePlace(place, "storageType"),
                            L"must be 3 (bool), 4 (int), 5 (double) or 6 (text)");
            if (!ReadUid(entry.Get("uid"), ModelFilePlace(place, "uid"), uid) ||
                !ReadUid(entry.Get("parameterType"), ModelFilePlace(place, "parameterType"), typeId))
                return false;
            // Asked before adding, because parameters name their definition by its number in this
            // library and each identity may have only one.
            if (library.GetParameterDefinitionIdByUid(uid) >= 0)
                return Fail(place, L"parameter definition given twice");
            library.AddParameterDefinition(uid, Wide(entry.Get("name").text),
                                           static_cast<int>(storage.number), typeId);
            return true;
        });
}

bool ModelFileReader::ReadId(const Field& field, const ModelFilePlace& place, ElementId& id)
{
    if (!IsWholeNumber(field, 0, kLargestId))
        return Fail(place, L"missing or not an element id");
    id = ElementId(static_cast<Int64>(field.number));
    return true;
}

// When the member is left out, id keeps the value it came with; ReadElementFields relies on this
// to keep the defaults of the element's state.
bool ModelFileReader::ReadOptionalId(const Field& field, const ModelFilePlace& place, ElementId& id)
{
    return field.IsAbsent() || ReadId(field, place, id);
}

// A member left out keeps the text as it was. `last` saves only the conversion: the result is
// still a string of its own, unlike a parameter's text, which shares its storage.
bool ModelFileReader::ReadOptionalText(const Field& field, const ModelFilePlace& place, std::wstring& text,
                                       LastText* last)
{
    if (field.IsAbsent())
        return true;
    if (!field.IsString())
        return Fail(place, L"not a text");
    text = last ? std::wstring(last->Of(field.text).View()) : Wide(field.text);
    return true;
}

// Serves both passes: in one pass the cursor is the main one, standing at the list, and in the
// other it runs over the raw text of the list.
bool ModelFileReader::ReadElementList(JsonCursor& cursor)
{
    const ModelFilePlace list("elements");
    cursor.BeginArray();
    for (int i = 0; cursor.NextItem(); ++i)
        if (!ReadElement(cursor, ModelFilePlace(list, i)))
            return false;
    return !cursor.HasFailed() || SyntaxFault(cursor);
}

// In one pass the parameters are loaded while the element's other members may still be unread, so
// they wait in m_parameters until ReadElement has created the element. Clearing the list first
// keeps out those of the element before. No syntax message is set on this path, since Read drops
// the first try's message anyway.
bool ModelFileReader::ReadElementMembers(JsonCursor& cursor, const ModelFilePlace& place)
{
    if (!m_onePass)
        return m_element.Read(cursor) || SyntaxFault(cursor);
    m_parameters.clear();
    const ModelFilePlace parametersPlace(place, "parameters");
    return m_element.Read(cursor, "parameters",
                          [&](JsonCursor& at)
                          { return ReadParameterList(at, parametersPlace, m_parameters); });
}

// AddElement needs the id, kind and category, so these are read before the element exists and the
// rest is filled in by ReadElementFields. A null result is how a repeated id shows.
bool ModelFileReader::ReadElement(JsonCursor& cursor, const ModelFilePlace& place)
{
    if (cursor.Peek() != Kind::Object)
        return Fail(place, L"not an object");
    if (!ReadElementMembers(cursor, place))
        return false;
    ElementId id;
    if (!ReadId(m_element.Get("id"), ModelFilePlace(place, "id"), id))
        return false;
    ElementKind kind;
    const auto& kindName = m_element.Get("kind");
    if (!kindName.IsString() || !ElementKindFromName(kindName.text, kind))
        return Fail(ModelFilePlace(place, "kind"),
                    L"must be instance, instanceType, family, generic or link");
    UniIdentity category;
    if (!ReadUid(m_element.Get("category"), ModelFilePlace(place, "category"), category))
        return false;
    Element* element = m_document.AddElement(kind, category, id);
    if (!element)
        return Fail(ModelFilePlace(place, "id"),
                    L"element id " + std::to_wstring(id.AsInt64()) + L" given twice");
    return ReadElementFields(place, *element);
}

// Only the form of the type, level and linked ids is checked here. Their targets may stand later
// in the list, so CheckElements resolves them at the end.
bool ModelFileReader::ReadElementFields(const ModelFilePlace& place, Element& element)
{
    ElementState& state = element.InitialState();
    if (!ReadOptionalText(m_element.Get("name"), ModelFilePlace(place, "name"), state.name) ||
        !ReadOptionalId(m_element.Get("type"), ModelFilePlace(place, "type"), state.typeId) ||
        !ReadOptionalId(m_element.Get("level"), ModelFilePlace(place, "level"), state.levelId) ||
        !ReadOptionalText(m_element.Get("flowSection"), ModelFilePlace(place, "flowSection"),
                          state.flowSectionName, &m_lastFlowSection) ||
        !ReadOptionalId(m_element.Get("linked"), ModelFilePlace(place, "linked"), state.linkedId))
        return false;
    const Field& parameters = m_element.Get("parameters");
    // The parameters are moved over one by one and not swapped as a whole vector, so m_parameters
    // keeps its memory for the next element.
    if (m_onePass && parameters.IsArray())
        state.parameters.assign(std::make_move_iterator(m_parameters.begin()),
                                std::make_move_iterator(m_parameters.end()));
    else if (!parameters.IsAbsent() &&
             !ReadParameters(parameters, ModelFilePlace(place, "parameters"), state.parameters))
        return false;
    const Field& types = m_element.Get("familyTypes");
    if (!types.IsAbsent() && !ReadFamilyTypes(types, ModelFilePlace(place, "familyTypes"), state.familyTypes))
        return false;
    const Field& object = m_element.Get("object");
    return object.IsAbsent() || ReadExternalObject(object, ModelFilePlace(place, "object"), element);
}

bool ModelFileReader::ReadParameters(const Field& field, const ModelFilePlace& place,
                                     std::vector<Parameter>& parameters)
{
    if (!field.IsArray())
        return Fail(place, L"not a list");
    JsonCursor cursor = CursorOver(field.raw);
    return ReadParameterList(cursor, place, parameters);
}

// Each new parameter is compared with those before it in the same list only, so an element and
// each of its family types may hold a value for the same definition.
bool ModelFileReader::ReadParameterList(JsonCursor& cursor, const ModelFilePlace& place,
                                        std::vector<Parameter>& parameters)
{
    cursor.BeginArray();
    for (int i = 0; cursor.NextItem(); ++i)
    {
        const ModelFilePlace itemPlace(place, i);
        if (!ReadParameter(cursor, itemPlace, parameters))
            return false;
        // The library holds one definition per identity: the same definition is the same identity.
        const Parameter& parameter = parameters.back();
        if (std::any_of(parameters.begin(), parameters.end() - 1,
                        [&](const Parameter& earlier)
                        { return earlier.GetDefinition() == parameter.GetDefinition(); }))
            return Fail(itemPlace, L"parameter " + parameter.GetName() + L" given twice");
    }
    return !cursor.HasFailed() || SyntaxFault(cursor);
}

// In [4, 2.5] the index 4 picks the definition, and its storage type decides what the value must
// be. How the number is spelled does not matter: 5 is accepted for a double and 5.0 for an int,
// but 5.5 for an int is refused. The parameter is appended before its value is read, so after a
// bad value the list ends with an unfinished entry.
bool ModelFileReader::ReadParameter(JsonCursor& cursor, const ModelFilePlace& place,
                                    std::vector<Parameter>& parameters)
{
    const wchar_t* const shape = L"a parameter is [definition index, value]";
    double index = 0.0;
    // Testing the kind before each read gives a value of the wrong type the shape message instead
    // of a syntax fault. The index is held to 0..INT_MAX before the cast; whether such a
    // definition exists is asked of the library afterwards.
    if (cursor.Peek() != Kind::Array || !cursor.BeginArray() || !cursor.NextItem() ||
        cursor.Peek() != Kind::Number || !cursor.ReadNumber(index) || std::floor(index) != index ||
        index < 0 || index > INT_MAX || !cursor.NextItem())
        return Fail(place, shape);
    const int definitionIndex = static_cast<int>(index);
    Parameter& parameter = parameters.emplace_back(
        Parameter::OfLibrary(m_document.GetParameterDefinitionLibrary().Get(definitionIndex)));
    if (!parameter.IsValidParameter())
        return Fail(place, L"no parameter definition " + std::to_wstring(static_cast<int>(index)));
    const Kind kind = cursor.Peek();
    double number = 0.0;
    bool flag = false;
    switch (parameter.GetParameterStorageType())
    {
    case PST_Bool:
        if ((kind != Kind::True && kind != Kind::False) || !cursor.ReadBool(flag))
            return Fail(place, parameter.GetName() + L": value must be true or false");
        parameter.SetValueAsBool(flag);
        break;
    case PST_Int:
        if (kind != Kind::Number || !cursor.ReadNumber(number) || std::floor(number) != number ||
            number < INT_MIN || number > INT_MAX)
            return Fail(place, parameter.GetName() + L": value must be a whole number");
        parameter.SetValueAsInt(static_cast<int>(number));
        break;
    case PST_Double:
        if (kind != Kind::Number || !cursor.ReadNumber(number))
            return Fail(place, parameter.GetName() + L": value must be a number");
        parameter.SetValueAsDouble(number);
        break;
    // ReadParameterDefinitions let in only known storage types, so what is left here is text.
    default:
        if (kind != Kind::String || !cursor.ReadString(m_textRead))
            return Fail(place, parameter.GetName() + L": value must be a text");
        // SharedTextOf takes its input from m_textRead, so it must follow the ReadString that
        // filled it.
        parameter.SetText(SharedTextOf(definitionIndex));
        break;
    }
    // Refuses a third item, as in [4, 2.5, 1]. The call is needed for a sound pair too, since it
    // takes the cursor to the end of the array.
    if (cursor.NextItem())
        return Fail(place, shape);
    return !cursor.HasFailed() || SyntaxFault(cursor);
}

// ReadParameter has already found the definition in the library, so the index cannot make the
// vector grow beyond what the library holds. The reference points into that vector: use it before
// the next call, whose resize may move the slots.
const SharedText& ModelFileReader::SharedTextOf(int definitionIndex)
{
    // Elements of one storey and material mostly stand together: the text last read for the
    // same definition is most often the one read now, and shares its storage.
    const auto slot = static_cast<std::size_t>(definitionIndex);
    if (slot >= m_lastTexts.size())
        m_lastTexts.resize(slot + 1);
    return m_lastTexts[slot].Of(m_textRead);
}

// A new LastText holds an empty utf8, so an empty first text matches it and returns the default
// SharedText without a conversion.
const SharedText& ModelFileReader::LastText::Of(std::string_view read)
{
    if (utf8 != read)
    {
        utf8 = read;
        text = SharedText(Wide(read));
    }
    return text;
}

// Type parameters are read from raw text in both passes; only an element's own list is read where
// it stands. A type without "parameters" is kept with an empty list.
bool ModelFileReader::ReadFamilyTypes(const Field& field, const ModelFilePlace& place,
                                      std::vector<FamilyType>& types)
{
    if (!field.IsArray())
        return Fail(place, L"not a list");
    JsonCursor cursor = CursorOver(field.raw);
    ModelFileFields<2> entry({"name", "parameters"});
    cursor.BeginArray();
    for (int i = 0; cursor.NextItem(); ++i)
    {
        const ModelFilePlace entryPlace(place, i);
        if (cursor.Peek() != Kind::Object)
            return Fail(entryPlace, L"a family type needs a \"name\"");
        if (!entry.Read(cursor))
            return SyntaxFault(cursor);
        if (!entry.Get("name").IsString())
            return Fail(entryPlace, L"a family type needs a \"name\"");
        std::vector<Parameter> parameters;
        const Field& typeParameters = entry.Get("parameters");
        if (!typeParameters.IsAbsent() &&
            !ReadParameters(typeParameters, ModelFilePlace(entryPlace, "parameters"), parameters))
            return false;
        types.emplace_back(Wide(entry.Get("name").text), std::move(parameters));
    }
    return !cursor.HasFailed() || SyntaxFault(cursor);
}

bool ModelFileReader::ReadJsonValue(std::string_view raw, const ModelFilePlace& place, Json::Value& value)
{
    // The text was checked already; jsoncpp only builds the value. It may throw: nothing may escape.
    Json::CharReaderBuilder builder;
    // strictMode sets a stack limit of its own, so the limit below must come after it. Strict mode
    // also takes only an object or a list at the root; plain values are converted in
    // ReadExternalObject.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["stackLimit"] = 2 * JsonCursor::kMaxDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try
    {
        if (reader->parse(raw.data(), raw.data() + raw.size(), &value, &errors))
            return true;
    }
    catch (const std::exception& exception)
    {
        errors = exception.what();
    }
    return Fail(place, Wide(errors));
}

// Checks the element's kind and the object's form before anything is created. The type name picks
// the class from the registry, and that object then checks its own data in Load, whose message is
// reported under "data".
bool ModelFileReader::ReadExternalObject(const Field& field, const ModelFilePlace& place, Element& element)
{
    if (element.GetKind() != ElementKind::Generic)
        return Fail(place, L"only generic elements carry an object");
    if (!field.IsObject())
        return Fail(place, L"an object needs a \"type\" and \"data\"");
    JsonCursor cursor = CursorOver(field.raw);
    ModelFileFields<2> entry({"type", "data"});
    if (!entry.Read(cursor))
        return SyntaxFault(cursor);
    const Field& type = entry.Get("type");
    if (!type.IsString() || type.text.empty())
        return Fail(place, L"an object needs a \"type\" and \"data\"");
    const Field& dataField = entry.Get("data");
    const ModelFilePlace dataPlace(place, "data");
    // Stays a null value when "data" is left out or null. Whole numbers become integers and others
    // doubles: 7.0 is passed on as 7, 7.5 as 7.5. The whole-number test must stand before the
    // plain number test, which would take both.
    Json::Value data;
    if (dataField.IsObject() || dataField.IsArray())
    {
        if (!ReadJsonValue(dataField.raw, dataPlace, data))
            return false;
    }
    else if (dataField.IsString())
        data = std::string(dataField.text);
    else if (IsWholeNumber(dataField, -kLargestId, kLargestId))
        data = static_cast<Json::Int64>(dataField.number);
    else if (dataField.IsNumber())
        data = dataField.number;
    else if (dataField.IsBool())
        data = dataField.kind == Kind::True;
    const std::string typeName(type.text);
    OwnerPtr<IExternalObject> object = ExternalObjectRegistry::Get()->Create(typeName);
    if (!object)
        object = MakeOwner<UnknownExternalObject>(typeName, data);
    std::wstring error;
    if (!object->Load(data, error))
        return Fail(dataPlace, error);
    // Handed over only after Load has succeeded, so the element never receives a half-loaded
    // object. Ownership moves to the element.
    element.ExchangeExternalObject(std::move(object));
    return true;
}

} // namespace tolv
