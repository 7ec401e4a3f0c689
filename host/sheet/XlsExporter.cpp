#include "XlsExporter.h"

#include "CompoundFile.h"
#include "SheetWarning.h"
#include "XlsWorkbookStream.h"

#include <QDir>
#include <QSaveFile>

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
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    {
        OXSHEET_WARN(QStringLiteral("cannot export to \"%1\": %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace oxsheet
