#pragma once

#include <string>

namespace pugi
{
class xml_document;
} // namespace pugi

namespace ox
{

// Reads an XML file whole or not at all, so that the document holds exactly what the file says:
// only a regular file, in the encoding that its byte-order mark or its declaration names, well
// formed, with only characters XML allows, and without a document type (whose entities and
// default attributes pugixml would not apply). On failure `message` tells the user why and
// where: the byte offset of a fault of the encoding, the line and column of any other.
class OxDetailListXmlFileReader
{
public:
    static bool Load(const std::wstring& filePath, pugi::xml_document& document, std::wstring& message);
};

} // namespace ox
