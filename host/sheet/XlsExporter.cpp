/*
 * Builds the record stream in memory, wraps it in a compound file and hands that to one atomic
 * write, so a bad path or a workbook beyond the limits is refused before the disk is touched.
 */
#include "XlsExporter.h"

#include "CompoundFile.h"
#include "FileSystem.h"
#include "SheetWarning.h"
#include "XlsWorkbookStream.h"

#include <QDir>

namespace oxsheet
{

namespace
{
XlsExportReport Failed(XlsExportReport report, const QString& path, const QString& fault)
{
    report.fault = fault;
    // Names of cut cells describe a written file, so a failed report drops any gathered before the
    // fault.
    report.cutCells.clear();
    OXSHEET_WARN(QStringLiteral("cannot export to \"%1\": %2").arg(path, fault));
    return report;
}
} // namespace

XlsExportReport XlsExporter::Export(const Workbook& workbook, const QString& path)
{
    XlsExportReport report;
    QString target = path;
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (target.trimmed().isEmpty() || QDir::isRelativePath(target))
        return Failed(report, path, QStringLiteral("an absolute file path is needed"));
    QByteArray stream;
    // Build leaves its reason in report.fault; Failed takes the report by value, so the fault it
    // reads stays intact.
    if (!XlsWorkbookStream::Build(workbook, stream, report))
        return Failed(report, path, report.fault);
    const QByteArray content = CompoundFile::Wrap(QStringLiteral("Workbook"), std::move(stream));
    std::wstring reason;
    if (!tolv::FileSystem::WriteFileAtomically(target.toStdWString(),
                                               std::string_view(content.constData(), content.size()), reason))
        return Failed(report, path, QString::fromStdWString(reason));
    report.written = true;
    return report;
}

} // namespace oxsheet
