#include "ModelFile.h"

#include "ModelFileReader.h"
#include "ModelFileWriter.h"
#include "StringUtil.h"

#include <QFile>
#include <QSaveFile>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace tolv
{

namespace
{
// "line L, column C" of a byte offset into `text`.
std::wstring Position(const std::string& text, int offset)
{
    int line = 1;
    int column = 1;
    const int end = std::min(offset, static_cast<int>(text.size()));
    for (int i = 0; i < end; ++i)
    {
        if (text[static_cast<std::size_t>(i)] == '\n')
        {
            ++line;
            column = 1;
        }
        else
        {
            ++column;
        }
    }
    return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column);
}

bool ReadModel(ModelFileReader& reader, const QJsonObject& root, int& formatVersion)
{
    // The data of external objects goes through jsoncpp, which may throw; nothing may escape.
    try
    {
        return reader.Read(root, formatVersion);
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
    QFile file(QString::fromStdWString(filePath));
    if (!file.open(QIODevice::ReadOnly))
    {
        errorMessage = filePath + L": can't be read: " + file.errorString().toStdWString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return ReadText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), filePath,
                    document, formatVersion, errorMessage);
}

bool ModelFile::ReadText(const std::string& text, const std::wstring& sourceName, IDocument* document,
                         int& formatVersion, std::wstring& errorMessage)
{
    auto* own = dynamic_cast<Document*>(document);
    if (!own || !own->IsEmpty())
    {
        errorMessage = sourceName + L": a model is read into a new, empty document only";
        return false;
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    {
        errorMessage = sourceName + L": too large for a model file";
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(
        QByteArray::fromRawData(text.data(), static_cast<int>(text.size())), &parseError);
    if (parseError.error != QJsonParseError::NoError)
    {
        errorMessage = sourceName + L": not valid JSON: " + Position(text, parseError.offset) + L": " +
                       parseError.errorString().toStdWString();
        return false;
    }
    if (!json.isObject())
    {
        errorMessage = sourceName + L": (top): a model file is a JSON object";
        return false;
    }
    ModelFileReader modelReader(*own);
    if (!ReadModel(modelReader, json.object(), formatVersion))
    {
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
    if (!dynamic_cast<const Document*>(document))
    {
        errorMessage = filePath + L": no document to save";
        return false;
    }
    if (filePath.empty())
    {
        errorMessage = L"no file name to save to";
        return false;
    }
    const std::string text = WriteText(document);
    QSaveFile file(QString::fromStdWString(filePath));
    if (!file.open(QIODevice::WriteOnly))
    {
        errorMessage = filePath + L": can't be written: " + file.errorString().toStdWString();
        return false;
    }
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size()) || !file.commit())
    {
        errorMessage = filePath + L": writing failed: " + file.errorString().toStdWString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace tolv
