#pragma once

#include "Document.h"
#include "JsonCursor.h"
#include "ModelFileFields.h"
#include "ModelFilePlace.h"

#include <json/value.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace tolv
{

// Builds a document from the text of a model file, checking every value on the way. It
// walks the text with a JsonCursor (a tree of a large model would cost more than the model);
// the data of external objects is handed on as Json::Value. The first fault stops it: a
// syntax fault names the line and column, any other the place ("elements[3].parameters[1]: ...").
class ModelFileReader
{
public:
    explicit ModelFileReader(Document& document);

    bool Read(std::string_view text, int& formatVersion);
    const std::wstring& GetError() const { return m_error; }
    void SetError(const std::wstring& error) { m_error = error; }

private:
    using ElementFields = ModelFileFields<11>;
    using Field = ElementFields::Field;

    bool Fail(const ModelFilePlace& place, const std::wstring& what);
    bool SyntaxFault(const JsonCursor& cursor);
    JsonCursor CursorOver(std::string_view raw) const;
    bool ReadInOnePass(int& formatVersion);
    bool ReadHeadThenElements(const ModelFileFields<6>& top, JsonCursor& cursor, int& formatVersion);
    bool ReadCarefully(int& formatVersion);
    // The format, the project flag, the categories and the parameter definitions.
    bool ReadHead(const ModelFileFields<6>& top, int& formatVersion);
    bool ReadTop(JsonCursor& cursor, ModelFileFields<6>& top);
    bool ReadFormat(const ModelFileFields<6>& top, int& formatVersion);
    // Reads a list of objects, calling `handle` with the place of each once `entry` holds it.
    template <std::size_t N, typename Handle>
    bool ReadObjectList(const Field& field, const char* listName, ModelFileFields<N>& entry, Handle handle);
    bool ReadCategories(const Field& categories);
    bool ReadParameterDefinitions(const Field& definitions);
    bool ReadElementList(JsonCursor& cursor);
    bool ReadElement(JsonCursor& cursor, const ModelFilePlace& place);
    bool ReadElementMembers(JsonCursor& cursor, const ModelFilePlace& place);
    bool ReadElementFields(const ModelFilePlace& place, Element& element);
    bool ReadParameters(const Field& field, const ModelFilePlace& place, std::vector<Parameter>& parameters);
    bool ReadParameterList(JsonCursor& cursor, const ModelFilePlace& place,
                           std::vector<Parameter>& parameters);
    // Appends the parameter at the cursor to the list.
    bool ReadParameter(JsonCursor& cursor, const ModelFilePlace& place, std::vector<Parameter>& parameters);
    // The text just read for a parameter of that definition.
    const SharedText& SharedTextOf(int definitionIndex);
    bool ReadFamilyTypes(const Field& field, const ModelFilePlace& place, std::vector<FamilyType>& types);
    bool ReadExternalObject(const Field& field, const ModelFilePlace& place, Element& element);
    bool ReadJsonValue(std::string_view raw, const ModelFilePlace& place, Json::Value& value);
    bool ReadUid(const Field& field, const ModelFilePlace& place, UniIdentity& uid);
    // Keeps the identity last read for the next look-up; true.
    bool RememberUid(std::string_view text, const UniIdentity& read, UniIdentity& uid);
    bool ReadId(const Field& field, const ModelFilePlace& place, ElementId& id);
    bool ReadOptionalId(const Field& field, const ModelFilePlace& place, ElementId& id);
    struct LastText;
    // With `last`, a text that repeats from element to element (a flow section) is converted
    // once per run.
    bool ReadOptionalText(const Field& field, const ModelFilePlace& place, std::wstring& text,
                          LastText* last = nullptr);

    Document& m_document;
    std::string_view m_text;
    std::wstring m_error;
    std::unordered_map<std::string, UniIdentity> m_uidCache;
    std::string m_lastUidText;
    UniIdentity m_lastUid;
    ElementFields m_element;
    // In one pass: parameter arrays are read where they stand, into this list first.
    bool m_onePass = false;
    std::vector<Parameter> m_parameters;
    std::string m_textRead;
    // A text last read and its shared storage.
    struct LastText
    {
        std::string utf8;
        SharedText text;
        // The text of `read`, converted only when it is not the last one.
        const SharedText& Of(std::string_view read);
    };
    std::vector<LastText> m_lastTexts; // per definition index
    LastText m_lastFlowSection;
};

} // namespace tolv
