#pragma once

#include "PlatformExport.h"

#include <string>

namespace tolv
{

class IDocument;

// The model file: JSON with a format version, holding the document's categories, parameter
// definitions and elements (storeys, families, types, instances, generic elements with their
// external objects). IDocumentManager opens and saves through it.
class TOLV_PLATFORM_EXPORT ModelFile
{
public:
    static constexpr int kFormatVersion = 2;
    // Files of this version and up to kFormatVersion are read; older ones run the upgraders.
    static constexpr int kOldestFormatVersion = 1;
    // A larger file is refused before it is read: far beyond any building's model, it is
    // almost surely not one, and reading it whole would exhaust memory.
    static constexpr long long kMaxFileBytes = 512LL * 1024 * 1024;

    // Reads `filePath` into `document`, which must be empty. On failure `document` stays empty
    // and `errorMessage` names the file and the place. `formatVersion` receives the file's version.
    static bool Read(const std::wstring& filePath, IDocument* document, int& formatVersion,
                     std::wstring& errorMessage);
    // Reads from text already in memory; `sourceName` names it in messages.
    static bool ReadText(const std::string& text, const std::wstring& sourceName, IDocument* document,
                         int& formatVersion, std::wstring& errorMessage);
    // Writes atomically (a temporary file, then rename); on failure the old file is left as it
    // was and `errorMessage` says why.
    static bool Write(const IDocument* document, const std::wstring& filePath, std::wstring& errorMessage);
    static std::string WriteText(const IDocument* document);
};

} // namespace tolv
