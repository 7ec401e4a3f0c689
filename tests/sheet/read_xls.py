"""Prints what xlrd reads from an .xls file as JSON: per sheet its name, cells (value,
type and, unless "values" follows the file name, format), merges, column widths and
row heights."""
import json
import sys

import xlrd


def cell_format(book, sheet, row, col):
    xf = book.xf_list[sheet.cell_xf_index(row, col)]
    font = book.font_list[xf.font_index]
    border = xf.border
    back = xf.background
    return {
        "hor": xf.alignment.hor_align,
        "vert": xf.alignment.vert_align,
        "wrap": xf.alignment.text_wrapped,
        "borders": [border.left_line_style, border.top_line_style,
                    border.right_line_style, border.bottom_line_style],
        "fill": back.fill_pattern,
        "fillRgb": book.colour_map.get(back.pattern_colour_index) if back.fill_pattern else None,
        "font": font.name,
        "fontHeight": font.height,
        "bold": font.bold,
        "italic": font.italic,
        "fontRgb": book.colour_map.get(font.colour_index),
        "format": book.format_map[xf.format_key].format_str,
    }


def read_sheet(book, sheet, with_formats):
    cells = []
    for row in range(sheet.nrows):
        for col in range(sheet.ncols):
            cell = sheet.cell(row, col)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            entry = {"row": row, "col": col, "type": cell.ctype, "value": cell.value}
            if with_formats:
                entry.update(cell_format(book, sheet, row, col))
            cells.append(entry)
    return {
        "name": sheet.name,
        "nrows": sheet.nrows,
        "ncols": sheet.ncols,
        "cells": cells,
        "merges": [list(m) for m in sheet.merged_cells],
        "widths": {str(c): info.width for c, info in sheet.colinfo_map.items()},
        "heights": {str(r): info.height for r, info in sheet.rowinfo_map.items()
                    if info.height_mismatch},
        "defaultWidth": sheet.defcolwidth,
    }


def main():
    with_formats = len(sys.argv) < 3 or sys.argv[2] != "values"
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    sheets = [read_sheet(book, book.sheet_by_index(i), with_formats) for i in range(book.nsheets)]
    print(json.dumps({"sheets": sheets}, ensure_ascii=True))


if __name__ == "__main__":
    main()
