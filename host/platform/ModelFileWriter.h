#pragma once

#include "Document.h"
#include "JsonTextWriter.h"

#include <json/writer.h>

#include <memory>
#include <string>

namespace tolv
{

// Writes a document as model-file JSON: the header and the lists readable, one category,
// definition or element per line. The data of external objects is written by jsoncpp.
class ModelFileWriter
{
public:
    ModelFileWriter();
    std::string Write(const Document& document);

private:
    template <typename Item, typename WriteItem>
    void List(const char* name, const std::vector<Item>& items, WriteItem writeItem, bool last);
    void WriteElement(JsonTextWriter& json, const Element& element);
    void WriteParameters(JsonTextWriter& json, const std::vector<Parameter>& parameters);
    void WriteExternalObject(JsonTextWriter& json, const Element& element);

    const Document* m_document = nullptr;
    std::unique_ptr<Json::StreamWriter> m_dataWriter;
    std::string m_text;
};

} // namespace tolv
