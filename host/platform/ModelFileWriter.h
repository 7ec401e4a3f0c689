#pragma once

#include "Document.h"

#include <json/value.h>
#include <json/writer.h>

#include <memory>
#include <string>

namespace tolv
{

// Writes a document as model-file JSON: the header and the lists readable, one category,
// definition or element per line.
class ModelFileWriter
{
public:
    ModelFileWriter();
    std::string Write(const Document& document);

private:
    void Line(const Json::Value& value, bool last);
    Json::Value ElementValue(const Element& element) const;
    Json::Value ParametersValue(const std::vector<Parameter>& parameters) const;

    const Document* m_document = nullptr;
    std::unique_ptr<Json::StreamWriter> m_writer;
    std::string m_text;
};

} // namespace tolv
