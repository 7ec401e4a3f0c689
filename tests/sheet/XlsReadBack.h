#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Written .xls files as independent readers see them: python3-xlrd (read_xls.py) and
// catdoc's xls2csv. A reader that fails adds a test failure and gives an empty answer.
namespace xlsreadback
{

// The standard output of a program run to its end.
QByteArray RunTool(const QString& program, const QStringList& arguments);
// What xlrd reads: per sheet its name, cells, merges, widths and heights (read_xls.py).
QJsonArray ReadSheets(const QString& path, bool withFormats = true);
// What xls2csv reads.
QString ReadCsv(const QString& path);
// The cell read at the 0-based row and column; empty where nothing was read.
QJsonObject CellAt(const QJsonObject& sheet, int row, int col);

} // namespace xlsreadback
