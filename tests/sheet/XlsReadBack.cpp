/*
 * Runs outside programs on a written .xls file and turns what they print into Qt values for tests
 * to compare. Both readers go through one process runner, which records a test failure and hands
 * back no bytes when a run goes wrong. The xlrd path then parses JSON into sheets, which the cell
 * lookup searches; the xls2csv path decodes the bytes to text.
 */
#include "XlsReadBack.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>

namespace xlsreadback
{

QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also gives false when the program could not be started, so a missing tool is
    // reported here just like a non-zero exit code.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
    {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QJsonArray ReadSheets(const QString& path, bool withFormats)
{
    QStringList arguments{QStringLiteral(OX_READ_XLS_SCRIPT), path};
    if (!withFormats)
        arguments << QStringLiteral("values");
    const QByteArray output = RunTool(QStringLiteral("/usr/bin/python3"), arguments);
    return QJsonDocument::fromJson(output).object().value(QStringLiteral("sheets")).toArray();
}

namespace
{

// xls2csv encodes each half of a surrogate pair on its own (CESU-8); the halves are decoded
// one by one, and the rest is plain UTF-8.
QString FromCesu8(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i < bytes.size();)
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const QByteArray sequence = bytes.mid(i, length);
        // After 0xED, a second byte of 0xA0 or more marks a surrogate half, while 0x80 to 0x9F is
        // ordinary text up to U+D7FF. For example ED A0 BD gives 0xD000 | 0x800 | 0x3D = 0xD83D.
        if (lead == 0xED && sequence.size() == 3 && (static_cast<unsigned char>(sequence[1]) & 0x20) != 0)
        {
            const auto middle = static_cast<unsigned char>(sequence[1]);
            const auto last = static_cast<unsigned char>(sequence[2]);
            text += QChar(static_cast<char16_t>(0xD000 | ((middle & 0x3F) << 6) | (last & 0x3F)));
        }
        else
            text += QString::fromUtf8(sequence);
        i += length;
    }
    return text;
}

} // namespace

QString ReadCsv(const QString& path)
{
    return FromCesu8(
        RunTool(QStringLiteral("xls2csv"), {QStringLiteral("-d"), QStringLiteral("utf-8"), path}));
}

QJsonObject CellAt(const QJsonObject& sheet, int row, int col)
{
    for (const QJsonValue& value : sheet.value(QStringLiteral("cells")).toArray())
    {
        const QJsonObject cell = value.toObject();
        if (cell.value(QStringLiteral("row")).toInt() == row &&
            cell.value(QStringLiteral("col")).toInt() == col)
            return cell;
    }
    return QJsonObject();
}

} // namespace xlsreadback
