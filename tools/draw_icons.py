#!/usr/bin/env python3
"""Draws the detail-list module's icons as PNG files (standard library only).

Run it when an icon changes (python3 tools/draw_icons.py); it writes into
OxUiDetailList/Resources/images/, whose PNG files are committed and compiled in through
OxUiDetailList.qrc.
"""
import math
import struct
import zlib
from pathlib import Path

IMAGES = Path(__file__).resolve().parent.parent / "OxUiDetailList" / "Resources" / "images"

TRANSPARENT = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
BLUE = (46, 110, 190, 255)
RED = (200, 56, 48, 255)
ORANGE = (232, 128, 32, 255)
GREEN = (52, 150, 82, 255)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def canvas(size):
    return [[TRANSPARENT for _ in range(size)] for _ in range(size)]


# --- 16 x 16 icons, drawn pixel by pixel ---

SMALL = 16


def detail_list():
    """A sheet with a blue title band and grid lines."""
    px = canvas(SMALL)
    for y in range(1, 15):
        for x in range(1, 15):
            px[y][x] = (255, 255, 255, 255)
    for y in range(1, 5):
        for x in range(1, 15):
            px[y][x] = BLUE
    grey = (120, 120, 120, 255)
    for i in range(1, 15):
        px[1][i] = px[14][i] = px[i][1] = px[i][14] = grey
    for y in (5, 8, 11):
        for x in range(1, 15):
            px[y][x] = grey
    for y in range(5, 15):
        px[y][6] = grey
    return px


def badge(colour):
    """A round badge filling the icon."""
    px = canvas(SMALL)
    for y in range(SMALL):
        for x in range(SMALL):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                px[y][x] = colour
    return px


def sum_tag():
    """A sigma in a round orange badge."""
    px = badge(ORANGE)
    for x in range(4, 12):
        px[3][x] = px[12][x] = WHITE
    for i in range(4):
        px[4 + i][5 + i] = WHITE
        px[11 - i][5 + i] = WHITE
    return px


def subtotal_mark():
    """Three bars of falling height in a round green badge."""
    px = badge(GREEN)
    for x0, top in ((4, 4), (7, 7), (10, 9)):
        for y in range(top, 12):
            for x in range(x0, x0 + 2):
                px[y][x] = WHITE
    return px


# --- 40 x 40 toolbar icons, drawn from shapes with 4 x 4 samples a pixel (smooth edges) ---

LARGE = 40
SAMPLES = 4


def inside_polygon(points, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def near_polyline(points, width, x, y):
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        if math.hypot(x - x1 - t * dx, y - y1 - t * dy) <= width / 2:
            return True
    return False


def inside_rounded_square(x, y, margin=2, radius=7):
    lo, hi = margin + radius, LARGE - margin - radius
    cx, cy = min(max(x, lo), hi), min(max(y, lo), hi)
    return math.hypot(x - cx, y - cy) <= radius


def blend(bottom, top, coverage):
    """`top` at `coverage` over `bottom`, both straight-alpha RGBA."""
    alpha = top[3] / 255 * coverage
    out_alpha = alpha + bottom[3] / 255 * (1 - alpha)
    if out_alpha == 0:
        return TRANSPARENT
    rgb = tuple(round((t * alpha + b * bottom[3] / 255 * (1 - alpha)) / out_alpha) for t, b in zip(top, bottom))
    return rgb[:3] + (round(out_alpha * 255),)


def paint(px, shape, colour):
    for py in range(LARGE):
        for qx in range(LARGE):
            hits = sum(
                shape(qx + (i + 0.5) / SAMPLES, py + (j + 0.5) / SAMPLES)
                for i in range(SAMPLES)
                for j in range(SAMPLES)
            )
            if hits:
                px[py][qx] = blend(px[py][qx], colour, hits / SAMPLES**2)


def toolbar_icon(glyph, colour, selected):
    """The glyph in its colour on a pale tile; selected: white on a tile of the colour."""
    px = canvas(LARGE)
    tile = colour if selected else colour[:3] + (40,)
    paint(px, inside_rounded_square, tile)
    paint(px, glyph, WHITE if selected else colour)
    return px


UP_ARROW = [(20, 6), (33, 20), (25, 20), (25, 34), (15, 34), (15, 20), (7, 20)]
DOWN_ARROW = [(x, LARGE - y) for x, y in UP_ARROW]
CROSS = ([(11, 11), (29, 29)], [(29, 11), (11, 29)])
SIGMA = [(29, 9), (11, 9), (21, 20), (11, 31), (29, 31)]
BARS = ((8, 9), (17, 17), (26, 24))  # left edge and top of each bar; all end at the base line


def up_arrow(x, y):
    return inside_polygon(UP_ARROW, x, y)


def down_arrow(x, y):
    return inside_polygon(DOWN_ARROW, x, y)


def cross(x, y):
    return any(near_polyline(line, 5, x, y) for line in CROSS)


def sigma(x, y):
    return near_polyline(SIGMA, 4, x, y)


def bars(x, y):
    on_bar = any(x0 <= x <= x0 + 6 and top <= y <= 31 for x0, top in BARS)
    return on_bar or (6 <= x <= 34 and 31 <= y <= 34)


TOOLBAR_ICONS = {
    "TopAscending": (up_arrow, BLUE),
    "TopDescending": (down_arrow, BLUE),
    "TopDelete": (cross, RED),
    "TopSummary": (sigma, ORANGE),
    "TopSubtotal": (bars, GREEN),
}


write_png(IMAGES / "DetailList" / "DetailList_16x16.png", detail_list())
write_png(IMAGES / "SumTag" / "hovered16x16.png", sum_tag())
write_png(IMAGES / "SubtotalMarks" / "hovered16x16.png", subtotal_mark())
for name, (glyph, colour) in TOOLBAR_ICONS.items():
    write_png(IMAGES / name / "hovered40x40.png", toolbar_icon(glyph, colour, selected=False))
    write_png(IMAGES / name / "selected40x40.png", toolbar_icon(glyph, colour, selected=True))
