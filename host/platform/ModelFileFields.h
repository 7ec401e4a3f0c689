#pragma once

#include "JsonCursor.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolv
{

struct ModelFileField
{
    JsonCursor::Kind kind = JsonCursor::Kind::End; // End: absent
    std::string_view text;                         // in the file's text where it stands, else in `resolved`
    std::string resolved;                          // a text with escapes
    double number = 0.0;
    std::string_view raw; // objects and arrays

    bool IsAbsent() const { return kind == JsonCursor::Kind::End || kind == JsonCursor::Kind::Null; }
    bool IsString() const { return kind == JsonCursor::Kind::String; }
    bool IsNumber() const { return kind == JsonCursor::Kind::Number; }
    bool IsBool() const { return kind == JsonCursor::Kind::True || kind == JsonCursor::Kind::False; }
    bool IsObject() const { return kind == JsonCursor::Kind::Object; }
    bool IsArray() const { return kind == JsonCursor::Kind::Array; }
};

// The members of one JSON object that the model reader looks at, by name. Strings, numbers
// and literals are read on the way; objects and arrays are kept as their text to be read
// later. Members of other names are skipped. A name given twice is a fault: one of the two
// values would be lost on the next save.
template <std::size_t N> class ModelFileFields
{
public:
    using Field = ModelFileField;

    explicit ModelFileFields(const std::array<const char*, N>& names)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_names[i] = names[i];
    }

    // Reads the object at the cursor.
    bool Read(JsonCursor& cursor)
    {
        return Read(cursor, nullptr, [](JsonCursor&) { return false; });
    }

    // Reads the object at the cursor; an array under the name `inPlace` is handed to
    // `readInPlace` with the cursor at it, instead of being kept as text to be read again.
    template <typename ReadInPlace>
    bool Read(JsonCursor& cursor, const char* inPlace, ReadInPlace readInPlace)
    {
        for (Field& field : m_fields)
            field.kind = JsonCursor::Kind::End;
        m_otherKeys.clear();
        if (!cursor.BeginObject())
            return false;
        while (cursor.NextMember(m_key, m_keyScratch))
        {
            Field* field = Find(m_key);
            if (!NoteKey(m_key, field))
                return cursor.Fail("a key given twice in one object");
            if (!field)
            {
                std::string_view skipped;
                if (!cursor.SkipValue(skipped))
                    return false;
                continue;
            }
            if (inPlace && m_key == inPlace && cursor.Peek() == JsonCursor::Kind::Array)
            {
                field->kind = JsonCursor::Kind::Array;
                field->raw = std::string_view();
                if (!readInPlace(cursor))
                    return false;
            }
            else if (!ReadField(cursor, *field))
                return false;
        }
        return !cursor.HasFailed();
    }

    const Field& Get(const char* name) const
    {
        // Callers name fields with the literals the fields were made with, which are mostly one
        // and the same in memory: the pointer tells them apart without reading the texts.
        for (std::size_t i = 0; i < N; ++i)
            if (m_names[i].data() == name)
                return m_fields[i];
        return *const_cast<ModelFileFields*>(this)->Find(name);
    }

private:
    // False for a key already met in this object; `field` is the key's field, if it has one.
    bool NoteKey(std::string_view key, const Field* field)
    {
        if (field)
            return field->kind == JsonCursor::Kind::End;
        if (std::find(m_otherKeys.begin(), m_otherKeys.end(), key) != m_otherKeys.end())
            return false;
        m_otherKeys.emplace_back(key);
        return true;
    }

    Field* Find(std::string_view name)
    {
        // The first letters tell most names apart without a call to compare them whole.
        for (std::size_t i = 0; i < N; ++i)
            if (name.size() == m_names[i].size() && name.front() == m_names[i].front() && name == m_names[i])
                return &m_fields[i];
        return nullptr;
    }

    static bool ReadField(JsonCursor& cursor, Field& field)
    {
        field.kind = cursor.Peek();
        bool flag = false;
        switch (field.kind)
        {
        case JsonCursor::Kind::String:
            return cursor.ReadString(field.text, field.resolved);
        case JsonCursor::Kind::Number:
            return cursor.ReadNumber(field.number);
        case JsonCursor::Kind::True:
        case JsonCursor::Kind::False:
            return cursor.ReadBool(flag);
        case JsonCursor::Kind::Null:
            return cursor.ReadNull();
        default:
            return cursor.SkipValue(field.raw);
        }
    }

    std::array<std::string_view, N> m_names;
    std::array<Field, N> m_fields;
    std::string_view m_key;
    std::string m_keyScratch;
    std::vector<std::string> m_otherKeys; // members of other names met so far
};

} // namespace tolv
