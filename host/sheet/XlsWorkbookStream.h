#pragma once

#include "Workbook.h"
#include "XlsExportReport.h"

#include <QByteArray>
#include <QString>

namespace oxsheet
{

// The "Workbook" stream of an Excel 97-2003 file (BIFF8): the globals (fonts, formats,
// palette, sheet list, shared strings) and one substream per sheet.
class XlsWorkbookStream
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxCols = 256;
    static constexpr int MaxCellText = 32767;

    // False, with the reason in the report's fault, when the workbook does not fit the
    // format's limits. A text longer than a cell holds is cut to fit, and its cell named in
    // the report.
    static bool Build(const Workbook& workbook, QByteArray& stream, XlsExportReport& report);
};

} // namespace oxsheet
