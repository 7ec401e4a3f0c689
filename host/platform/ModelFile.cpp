/*
 * Moves a document to and from its JSON text, on disk or in memory. Reading from a file only loads
 * the bytes and then joins the in-memory path, so the checks on the target document and the
 * cleanup after a fault sit in one place. Writing hands the document to a ModelFileWriter, which
 * returns one text or feeds a file piece by piece.
 */
#include "ModelFile.h"

#include "FileSystem.h"
#include "ModelFileReader.h"
#include "ModelFileWriter.h"
#include "StringUtil.h"

#include <QFile>

namespace tolv
{

namespace
{
// Turns an exception into the reader's own error, so the caller has one failure path: false, with
// the reason in GetError.
bool ReadModel(ModelFileReader& reader, const std::string& text, int& formatVersion)
{
    // The data of external objects goes through jsoncpp, which may throw; nothing may escape.
    try
    {
        return reader.Read(text, formatVersion);
    }
    catch (const std::exception& exception)
    {
        reader.SetError(L"(top): " + StringUtil::ToWString(exception.what()));
        return false;
    }
}
} // namespace

bool ModelFile::Read(const std::wstring& filePath, IDocument* document, int& formatVersion,
                     std::wstring& errorMessage)
{
    std::wstring reason;
    // Has to come before the buffer below, which is allocated at the file's full size.
    if (!FileSystem::CheckInputFile(filePath, kMaxFileBytes, reason))
    {
        errorMessage = filePath + L": can't be read: " + reason;
        return false;
    }
    QFile file(QString::fromStdWString(filePath));
    if (!file.open(QIODevice::ReadOnly))
    {
        errorMessage = filePath + L": can't be read: " + file.errorString().toStdWString();
        return false;
    }
    // Read straight into the text the reader walks: a second copy of a large model costs its size.
    std::string text(static_cast<std::size_t>(file.size()), '\0');
    // A short count or -1 fails here, so a partial text never reaches the parser; an empty file
    // passes (0 == 0) and is left to the reader to judge.
    if (file.read(text.data(), file.size()) != file.size())
    {
        errorMessage = filePath + L": can't be read: " + file.errorString().toStdWString();
        return false;
    }
    return ReadText(text, filePath, document, formatVersion, errorMessage);
}

bool ModelFile::ReadText(const std::string& text, const std::wstring& sourceName, IDocument* document,
                         int& formatVersion, std::wstring& errorMessage)
{
    auto* own = dynamic_cast<Document*>(document);
    // Must precede the reading: the failure path below clears the document, which would wipe
    // existing content. The cast also gives null for a null `document`.
    if (!own || !own->IsEmpty())
    {
        errorMessage = sourceName + L": a model is read into a new, empty document only";
        return false;
    }
    ModelFileReader modelReader(*own);
    if (!ReadModel(modelReader, text, formatVersion))
    {
        // The reader fills the document directly, so a fault midway can leave part of a model in
        // it.
        own->Clear();
        errorMessage = sourceName + L": " + modelReader.GetError();
        return false;
    }
    own->SetModified(false);
    return true;
}

std::string ModelFile::WriteText(const IDocument* document)
{
    const auto* own = dynamic_cast<const Document*>(document);
    return own ? ModelFileWriter().Write(*own) : std::string();
}

bool ModelFile::Write(const IDocument* document, const std::wstring& filePath, std::wstring& errorMessage)
{
    const auto* own = dynamic_cast<const Document*>(document);
    if (!own)
    {
        errorMessage = filePath + L": no document to save";
        return false;
    }
    // Tested apart because the other messages open with the path.
    if (filePath.empty())
    {
        errorMessage = L"no file name to save to";
        return false;
    }
    std::wstring reason;
    // Written as it is made: a large model's text is never held whole.
    const auto produce = [own](const FileSystem::PieceWriter& write)
    { return ModelFileWriter().Write(*own, write); };
    if (!FileSystem::WriteFileAtomically(filePath, produce, reason))
    {
        errorMessage = filePath + L": can't be written: " + reason;
        return false;
    }
    return true;
}

} // namespace tolv
