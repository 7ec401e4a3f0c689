#include "XlsReadBack.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>

namespace xlsreadback
{

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
    {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QJsonArray ReadSheets(const QString& path, bool withFormats)
{
    QStringList arguments{QStringLiteral(OX_READ_XLS_SCRIPT), path};
    if (!withFormats)
        arguments << QStringLiteral("values");
    const QString output = RunTool(QStringLiteral("/usr/bin/python3"), arguments);
    return QJsonDocument::fromJson(output.toUtf8()).object().value(QStringLiteral("sheets")).toArray();
}

QString ReadCsv(const QString& path)
{
    return RunTool(QStringLiteral("xls2csv"), {QStringLiteral("-d"), QStringLiteral("utf-8"), path});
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
