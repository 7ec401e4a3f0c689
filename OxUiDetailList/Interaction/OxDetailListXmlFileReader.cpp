#include "Interaction/OxDetailListXmlFileReader.h"

#include "FileSystem.h"
#include "OxDetailListUiUtils.h"
#include "OxUiTable.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <pugixml.hpp>

#include <algorithm>

namespace ox
{

namespace
{

// Far beyond any configuration; a file this large is no configuration a user made.
constexpr long long MaxFileBytes = 256LL * 1024 * 1024;

struct Start
{
    const char* bytes;
    int length;
    const char* encoding;
};

// Byte-order marks; the four-byte ones first, since "FF FE" also begins the UTF-32LE mark.
const Start Marks[] = {{"\x00\x00\xFE\xFF", 4, "UTF-32BE"},
                       {"\xFF\xFE\x00\x00", 4, "UTF-32LE"},
                       {"\xEF\xBB\xBF", 3, "UTF-8"},
                       {"\xFE\xFF", 2, "UTF-16BE"},
                       {"\xFF\xFE", 2, "UTF-16LE"}};
// How "<?" begins a file in a wide encoding without a mark.
const Start WideStarts[] = {{"\x00\x00\x00<", 4, "UTF-32BE"},
                            {"<\x00\x00\x00", 4, "UTF-32LE"},
                            {"\x00<\x00?", 4, "UTF-16BE"},
                            {"<\x00?\x00", 4, "UTF-16LE"}};

const Start* FindStart(const QByteArray& bytes, const Start* begin, const Start* end)
{
    return std::find_if(begin, end,
                        [&bytes](const Start& start)
                        { return bytes.startsWith(QByteArray::fromRawData(start.bytes, start.length)); });
}

// The encoding that the declaration of a file in an ASCII-compatible encoding names, or empty.
QString DeclaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QString();
    const int end = bytes.indexOf("?>");
    static const QRegularExpression encoding(
        QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = encoding.match(QString::fromLatin1(bytes.left(std::max(end, 0))));
    return match.hasMatch() ? match.captured(2) : QString();
}

std::wstring Place(long long line, long long column)
{
    return OxUiTableTr(L"第") + std::to_wstring(line) + OxUiTableTr(L"行第") + std::to_wstring(column) +
           OxUiTableTr(L"列");
}

// The line and column of a character of the text, both counted from one.
std::wstring PlaceOf(const QString& text, int index)
{
    const int lineStart = text.lastIndexOf(QLatin1Char('\n'), index - 1) + 1;
    return Place(text.leftRef(lineStart).count(QLatin1Char('\n')) + 1, index - lineStart + 1);
}

class Reading
{
public:
    Reading(const std::wstring& filePath, std::wstring& message) : m_filePath(filePath), m_message(message) {}

    bool ReadBytes()
    {
        std::wstring reason;
        const QString path = QString::fromStdWString(m_filePath);
        if (!tolv::FileSystem::CheckInputFile(m_filePath, MaxFileBytes, reason))
        {
            m_message =
                (QFileInfo::exists(path) ? OxUiTableTr(L"无法读取文件：") : OxUiTableTr(L"文件不存在：")) +
                m_filePath + L"（" + reason + L"）";
            return false;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
        m_message =
            OxUiTableTr(L"无法读取文件：") + m_filePath + L"（" + file.errorString().toStdWString() + L"）";
        return false;
    }

    // The text of the bytes in their encoding, if they are exactly that encoding's bytes of it.
    bool Decode()
    {
        int markLength = 0;
        QTextCodec* pCodec = nullptr;
        if (const Start* pMark = FindStart(m_bytes, std::begin(Marks), std::end(Marks));
            pMark != std::end(Marks))
        {
            markLength = pMark->length;
            pCodec = QTextCodec::codecForName(pMark->encoding);
        }
        else if (const Start* pWide = FindStart(m_bytes, std::begin(WideStarts), std::end(WideStarts));
                 pWide != std::end(WideStarts))
            pCodec = QTextCodec::codecForName(pWide->encoding);
        else
        {
            const QString declared = DeclaredEncoding(m_bytes);
            pCodec = QTextCodec::codecForName(declared.isEmpty() ? QByteArray("UTF-8") : declared.toLatin1());
            if (!pCodec)
                return Fail(OxUiTableTr(L"不支持的编码：") + declared.toStdWString());
            // A declaration in single bytes cannot be in a wide encoding, whatever it says: some
            // writers declare UTF-16 for what they wrote in UTF-8.
            if (pCodec->fromUnicode(QStringLiteral("<?xml")) != "<?xml")
                pCodec = QTextCodec::codecForName("UTF-8");
        }
        m_isUtf8 = pCodec->mibEnum() == 106;
        m_textStart = markLength;
        return DecodeExactly(*pCodec);
    }

    // Every character is one XML allows; a reference to one it does not the parser refuses.
    bool CheckCharacters()
    {
        for (int i = 0; i < m_text.size(); ++i)
        {
            const QChar c = m_text.at(i);
            if (c.isHighSurrogate() && i + 1 < m_text.size() && m_text.at(i + 1).isLowSurrogate())
            {
                ++i;
                continue;
            }
            if (!DetailListUiUtils::IsXmlChar(c.unicode()))
                return Fail(PlaceOf(m_text, i) + L"：" + OxUiTableTr(L"XML不允许的字符") +
                            QString::asprintf("U+%04X", c.unicode()).toStdWString());
        }
        return true;
    }

    // Well formed as a whole, as a namespace-aware reader takes it, and without a document type.
    bool CheckWellFormed()
    {
        QXmlStreamReader reader(m_text);
        while (!reader.atEnd())
        {
            if (reader.readNext() == QXmlStreamReader::DTD)
                return Fail(Place(reader.lineNumber(), reader.columnNumber()) + L"：" +
                                OxUiTableTr(L"明细表配置文件不能含有文档类型声明"),
                            OxUiTableTr(L"文件不是明细表配置："));
        }
        if (!reader.hasError())
            return true;
        return Fail(Place(reader.lineNumber(), reader.columnNumber()) + L"：" +
                    reader.errorString().toStdWString());
    }

    bool Parse(pugi::xml_document& document)
    {
        // The file's own bytes where they are UTF-8 already.
        const QByteArray utf8 = m_isUtf8 ? m_bytes.mid(m_textStart) : m_text.toUtf8();
        m_text.clear();
        m_bytes.clear();
        const pugi::xml_parse_result result =
            document.load_buffer(utf8.constData(), static_cast<std::size_t>(utf8.size()), pugi::parse_default,
                                 pugi::encoding_utf8);
        if (result)
            return true;
        const QString before = QString::fromUtf8(utf8.constData(), static_cast<int>(result.offset));
        return Fail(PlaceOf(before, before.size()) + L"：" + pugi::as_wide(result.description()));
    }

private:
    bool DecodeExactly(QTextCodec& codec)
    {
        const char* const pData = m_bytes.constData() + m_textStart;
        const int size = m_bytes.size() - m_textStart;
        QTextCodec::ConverterState in(QTextCodec::IgnoreHeader);
        m_text = codec.toUnicode(pData, size, &in);
        // Decoded and encoded again the text gives the very bytes, or it is not what they say:
        // some decoders drop or replace what they cannot read without a word.
        QTextCodec::ConverterState out(QTextCodec::IgnoreHeader);
        const QByteArray again = codec.fromUnicode(m_text.constData(), m_text.size(), &out);
        const int common = std::min(size, again.size());
        const int differ =
            static_cast<int>(std::mismatch(pData, pData + common, again.constData()).first - pData);
        if (in.invalidChars == 0 && in.remainingChars == 0 && differ == size && again.size() == size)
            return true;
        return Fail(OxUiTableTr(L"字节偏移") + std::to_wstring(m_textStart + differ) + L"：" +
                    OxUiTableTr(L"不是有效的") + QString::fromLatin1(codec.name()).toStdWString() +
                    OxUiTableTr(L"编码"));
    }

    bool Fail(const std::wstring& reason, const std::wstring& fault = OxUiTableTr(L"文件不是有效的XML："))
    {
        m_message = fault + m_filePath + L"（" + reason + L"）";
        return false;
    }

    const std::wstring& m_filePath;
    std::wstring& m_message;
    QByteArray m_bytes;
    QString m_text;
    int m_textStart = 0;
    bool m_isUtf8 = false;
};

} // namespace

bool OxDetailListXmlFileReader::Load(const std::wstring& filePath, pugi::xml_document& document,
                                     std::wstring& message)
{
    Reading reading(filePath, message);
    return reading.ReadBytes() && reading.Decode() && reading.CheckCharacters() &&
           reading.CheckWellFormed() && reading.Parse(document);
}

} // namespace ox
