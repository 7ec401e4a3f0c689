#pragma once

#include "SheetCell.h"

#include <QColor>
#include <QRect>

class QPainter;

namespace oxsheet
{

// Draws the four borders of a cell on the lines between cells, so that the right border
// of one cell and the left border of the next fall on the same pixels, as in the file.
class SheetBorderPainter
{
public:
    // rect: the cell within the view, its grid line included (its last column and row of
    // pixels); clip: the drawable area.
    static void Paint(QPainter& painter, const QRect& rect, const QRect& clip, const CellStyle& style,
                      const QColor& color);
};

} // namespace oxsheet
