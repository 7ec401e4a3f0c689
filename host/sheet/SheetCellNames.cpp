/*
 * Turns column numbers into letters and cell names.
 */
#include "SheetCellNames.h"

namespace oxsheet
{

QString ColumnName(int zeroBasedColumn)
{
    QString name;
    // Letters have no zero: 27 gives B, then A, so "AB".
    for (int n = zeroBasedColumn + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar('A' + (n - 1) % 26));
    return name;
}

QString CellName(int col, int row)
{
    return ColumnName(col - 1) + QString::number(row);
}

} // namespace oxsheet
