/*
 * Keeps one table for the process, keyed by context and source text together, so the same text can
 * be translated differently in two contexts. Loading adds to the table, and Clear is the way to
 * start afresh.
 */
#include "TranslatorManager.h"

#include "StringUtil.h"

#include <QFile>
#include <QString>

#include <json/reader.h>

#include <memory>

namespace tolv
{

TranslatorManager* TranslatorManager::Get()
{
    static TranslatorManager manager;
    return &manager;
}

std::wstring TranslatorManager::Translate(const std::wstring& context, const std::wstring& text) const
{
    const auto found = m_table.find({context, text});
    return found == m_table.end() ? text : found->second;
}

bool TranslatorManager::LoadTable(const std::wstring& filePath, std::wstring& errorMessage)
{
    QFile file(QString::fromStdWString(filePath));
    if (!file.open(QIODevice::ReadOnly))
    {
        errorMessage = filePath + L": " + file.errorString().toStdWString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    Json::Value root;
    std::string errors;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // Valid JSON that is no object, such as [1, 2], is refused too; asking it for member names
    // below would be an error. Nothing has been added yet, so a failed load leaves the table as it
    // was.
    if (!reader->parse(bytes.constData(), bytes.constData() + bytes.size(), &root, &errors) ||
        !root.isObject())
    {
        errorMessage = filePath + L": not a translation table " + StringUtil::ToWString(errors);
        return false;
    }
    for (const std::string& context : root.getMemberNames())
    {
        const Json::Value& entries = root[context];
        // A malformed context or a translation that is not a string is skipped, and the load still
        // succeeds.
        if (!entries.isObject())
            continue;
        for (const std::string& source : entries.getMemberNames())
            if (entries[source].isString())
                AddTranslation(StringUtil::ToWString(context), StringUtil::ToWString(source),
                               StringUtil::ToWString(entries[source].asString()));
    }
    return true;
}

void TranslatorManager::AddTranslation(const std::wstring& context, const std::wstring& text,
                                       const std::wstring& translation)
{
    // Replaces an existing translation, so the table loaded last wins.
    m_table[{context, text}] = translation;
}

void TranslatorManager::Clear()
{
    m_table.clear();
}

} // namespace tolv
