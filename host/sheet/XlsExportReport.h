#pragma once

#include <QString>
#include <QStringList>

namespace oxsheet
{

// How an export to an .xls file went, for the one who asked for it.
struct XlsExportReport
{
    bool written = false;
    // Why nothing was written: the system's reason or the format's limit.
    QString fault;
    // The cells whose text was longer than a cell of the file holds, and was cut to fit, by
    // name ("B3"; "label!B3" when the workbook has more than one sheet).
    QStringList cutCells;
};

} // namespace oxsheet
