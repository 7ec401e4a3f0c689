#!/usr/bin/env python3
"""Draws the module's small icons as PNG files (standard library only).

Run from this folder when an icon changes; the PNG files are committed and compiled in
through OxUiDetailList.qrc.
"""
import struct
import zlib
from pathlib import Path

SIZE = 16


def write_png(path, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def canvas():
    return [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]


def detail_list():
    """A sheet with a blue title band and grid lines."""
    px = canvas()
    for y in range(1, 15):
        for x in range(1, 15):
            px[y][x] = (255, 255, 255, 255)
    for y in range(1, 5):
        for x in range(1, 15):
            px[y][x] = (46, 110, 190, 255)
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
    px = canvas()
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                px[y][x] = colour
    return px


def sum_tag():
    """A sigma in a round orange badge."""
    px = badge((232, 128, 32, 255))
    white = (255, 255, 255, 255)
    for x in range(4, 12):
        px[3][x] = px[12][x] = white
    for i in range(4):
        px[4 + i][5 + i] = white
        px[11 - i][5 + i] = white
    return px


def subtotal_mark():
    """Three bars of falling height in a round green badge."""
    px = badge((52, 150, 82, 255))
    white = (255, 255, 255, 255)
    for x0, top in ((4, 4), (7, 7), (10, 9)):
        for y in range(top, 12):
            for x in range(x0, x0 + 2):
                px[y][x] = white
    return px


here = Path(__file__).resolve().parent / "images"
write_png(here / "DetailList" / "DetailList_16x16.png", detail_list())
write_png(here / "SumTag" / "hovered16x16.png", sum_tag())
write_png(here / "SubtotalMarks" / "hovered16x16.png", subtotal_mark())
