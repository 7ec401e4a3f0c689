#pragma once

#include "OxSheetExport.h"
#include "Workbook.h"
#include "XlsExportReport.h"

#include <QString>

namespace oxsheet
{

// Writes a workbook as an Excel 97-2003 file. The file is replaced only once the whole
// new content is written; on any failure an existing file stays as it was.
class OXSHEET_EXPORT XlsExporter
{
public:
    // Not written, with the fault and a developer warning, for an empty or relative path, a
    // workbook beyond the format's limits, or a file that cannot be written.
    static XlsExportReport Export(const Workbook& workbook, const QString& path);
};

} // namespace oxsheet
