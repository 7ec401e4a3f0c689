// Feeds arbitrary bytes to the model-file reader. A model that reads must write back to a
// text that reads again into the same model; anything else must fail cleanly with a message.
#include "Document.h"
#include "ModelFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    tolv::Document document;
    int version = 0;
    std::wstring error;
    if (!tolv::ModelFile::ReadText(text, L"input", &document, version, error))
    {
        if (error.empty() || !document.IsEmpty())
            std::abort();
        return 0;
    }
    const std::string written = tolv::ModelFile::WriteText(&document);
    tolv::Document reread;
    if (!tolv::ModelFile::ReadText(written, L"written", &reread, version, error) ||
        tolv::ModelFile::WriteText(&reread) != written)
        std::abort();
    return 0;
}
