#pragma once

#include "Document.h"
#include "JsonTextWriter.h"

#include <json/writer.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tolv
{

// Writes a document as model-file JSON: the header and the lists readable, one category,
// definition or element per line. The data of external objects is written by jsoncpp.
class ModelFileWriter
{
public:
    using PieceWriter = std::function<bool(std::string_view piece)>;

    ModelFileWriter();
    std::string Write(const Document& document);
    // The same text, handed to `write` in pieces of about a megabyte, so that a large model
    // is never held whole; it stops at the first piece not written and answers false then.
    bool Write(const Document& document, const PieceWriter& write);

private:
    template <typename Item, typename WriteItem>
    void List(const char* name, const std::vector<Item>& items, WriteItem writeItem, bool last);
    void WriteElement(JsonTextWriter& json, const Element& element);
    void WriteParameters(JsonTextWriter& json, const std::vector<Parameter>& parameters);
    void WriteExternalObject(JsonTextWriter& json, const Element& element);
    // Hands the text so far to the writer once it has grown to a piece (all of it when `last`).
    void HandOver(bool last = false);

    const Document* m_document = nullptr;
    std::unique_ptr<Json::StreamWriter> m_dataWriter;
    std::string m_text;
    const PieceWriter* m_write = nullptr;
    bool m_written = true;
};

} // namespace tolv
