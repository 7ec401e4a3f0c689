/*
 * Turns a workbook into the bytes of an Excel file in memory and then hands them to the file
 * system in one call. The path is checked first, the record stream is built next and then wrapped
 * in a compound file; a failure warns and returns false before the next step begins.
 */
#include "XlsExporter.h"

#include "CompoundFile.h"
#include "FileSystem.h"
#include "SheetWarning.h"
#include "XlsWorkbookStream.h"

#include <QDir>

namespace oxsheet
{

bool XlsExporter::Export(const Workbook& workbook, const QString& path)
{
    QString target = path;
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (target.trimmed().isEmpty() || QDir::isRelativePath(target))
    {
        OXSHEET_WARN(QStringLiteral("cannot export to \"%1\": an absolute file path is needed").arg(path));
        return false;
    }
    QByteArray stream;
    QString fault;
    if (!XlsWorkbookStream::Build(workbook, stream, fault))
    {
        OXSHEET_WARN(QStringLiteral("cannot export to \"%1\": %2").arg(path, fault));
        return false;
    }
    const QByteArray content = CompoundFile::Wrap(QStringLiteral("Workbook"), std::move(stream));
    std::wstring reason;
    // The size is passed along because the binary content holds zero bytes, at which a plain C
    // string would end.
    if (!tolv::FileSystem::WriteFileAtomically(target.toStdWString(),
                                               std::string_view(content.constData(), content.size()), reason))
    {
        OXSHEET_WARN(
            QStringLiteral("cannot export to \"%1\": %2").arg(path, QString::fromStdWString(reason)));
        return false;
    }
    return true;
}

} // namespace oxsheet
