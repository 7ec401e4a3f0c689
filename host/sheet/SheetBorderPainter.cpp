#include "SheetBorderPainter.h"

#include <QPainter>

#include <algorithm>

namespace oxsheet
{

namespace
{

int LineWidth(int style)
{
    switch (style)
    {
    case MediumBorder:
        return 2;
    case ThickBorder:
    case DoubleBorder:
        return 3;
    default:
        return 1;
    }
}

// The band a border covers: it starts on the line between two cells (the last pixels of
// the cell before) and grows into the cell.
QRect SideBand(const QRect& rect, int side, int width)
{
    switch (side)
    {
    case LeftSide:
        return QRect(rect.left() - 1, rect.top() - 1, width, rect.height() + 1);
    case RightSide:
        return QRect(rect.right() - width + 1, rect.top() - 1, width, rect.height() + 1);
    case TopSide:
        return QRect(rect.left() - 1, rect.top() - 1, rect.width() + 1, width);
    default:
        return QRect(rect.left() - 1, rect.bottom() - width + 1, rect.width() + 1, width);
    }
}

// Keeps a band that starts before the drawable area (the first row or column) inside it.
QRect KeepInside(QRect band, const QRect& clip)
{
    if (band.left() < clip.left())
        band.moveLeft(clip.left());
    if (band.top() < clip.top())
        band.moveTop(clip.top());
    return band;
}

void DrawPatterned(QPainter& painter, const QRect& band, int side, const QColor& color, Qt::PenStyle pattern)
{
    painter.setPen(QPen(color, 1, pattern));
    if (side == LeftSide || side == RightSide)
        painter.drawLine(band.left(), band.top(), band.left(), band.bottom());
    else
        painter.drawLine(band.left(), band.top(), band.right(), band.top());
}

void DrawBorder(QPainter& painter, const QRect& band, int side, int style, const QColor& color)
{
    switch (style)
    {
    case HairBorder:
    case DottedBorder:
        DrawPatterned(painter, band, side, color, Qt::DotLine);
        return;
    case DashedBorder:
        DrawPatterned(painter, band, side, color, Qt::DashLine);
        return;
    case DoubleBorder:
        // Two thin lines with a gap: the band's outer and inner edges.
        painter.fillRect(band.adjusted(0, 0, side == LeftSide || side == RightSide ? -2 : 0,
                                       side == TopSide || side == BottomSide ? -2 : 0),
                         color);
        painter.fillRect(band.adjusted(side == LeftSide || side == RightSide ? 2 : 0,
                                       side == TopSide || side == BottomSide ? 2 : 0, 0, 0),
                         color);
        return;
    default:
        painter.fillRect(band, color);
    }
}

} // namespace

void SheetBorderPainter::Paint(QPainter& painter, const QRect& rect, const QRect& clip,
                               const CellStyle& style, const QColor& color)
{
    for (int side = 0; side < SideCount; ++side)
    {
        const int line = style.borders[side];
        if (line != NoBorder)
            DrawBorder(painter, KeepInside(SideBand(rect, side, LineWidth(line)), clip), side, line, color);
    }
}

} // namespace oxsheet
