"""Reads every .xls file of a folder with xlrd, as a surveyor checks a bill: each subtotal row
("... 小计") must equal, to the cent, the sum of the data rows it closes, and the total row
("合计") the sum of all data rows, in every column where it shows a number.

Usage: check_exported_sums.py FOLDER. Prints one line per file; exits 1 on the first file
that does not add up, or when the folder holds no list."""
import pathlib
import sys

import xlrd

SUBTOTAL = "小计"
TOTAL = "合计"


def cents(value):
    return round(value * 100)


def label_column(row):
    """The column of a subtotal row's label, or None for another row."""
    for col, cell in enumerate(row):
        if cell.ctype == xlrd.XL_CELL_TEXT and cell.value.endswith(SUBTOTAL):
            return col
    return None


def depths(rows):
    """Nesting depth per label column, outermost 0: the last rows close every level,
    innermost first."""
    closing = []
    for row in reversed(rows):
        col = label_column(row)
        if col is None:
            break
        closing.append(col)
    return {col: depth for depth, col in enumerate(closing)}


def expect_sums(name, closing, data_rows, where):
    problems = []
    for col, cell in enumerate(closing):
        if cell.ctype != xlrd.XL_CELL_NUMBER:
            continue
        added = sum(cents(row[col].value) for row in data_rows if row[col].ctype == xlrd.XL_CELL_NUMBER)
        if added != cents(cell.value):
            problems.append("%s, %s, column %d: shows %.2f, its rows add up to %.2f"
                            % (name, where, col + 1, cell.value, added / 100))
    return problems


def check_sheet(name, sheet):
    rows = [sheet.row(r) for r in range(2, sheet.nrows)]
    has_total = bool(rows) and rows[-1][0].ctype == xlrd.XL_CELL_TEXT and rows[-1][0].value == TOTAL
    body = rows[:-1] if has_total else rows
    depth_of = depths(body)
    problems = []
    data = []  # the data rows so far
    begins = {}  # per depth, where in `data` its open run began
    subtotals = 0
    for index, row in enumerate(body):
        col = label_column(row)
        if col is None:
            data.append(row)
            continue
        if col not in depth_of:
            problems.append("%s, row %d: a subtotal of no level" % (name, index + 3))
            continue
        # Inner runs close before outer ones, so the next run of this depth begins here.
        depth = depth_of[col]
        problems += expect_sums(name, row, data[begins.get(depth, 0):], "row %d" % (index + 3))
        begins[depth] = len(data)
        subtotals += 1
    if has_total:
        problems += expect_sums(name, rows[-1], data, TOTAL)
    return problems, subtotals, has_total


def main():
    files = sorted(pathlib.Path(sys.argv[1]).glob("*.xls"))
    if not files:
        print("no .xls file in %s" % sys.argv[1])
        return 1
    failed = False
    for path in files:
        book = xlrd.open_workbook(str(path))
        problems, subtotals, has_total = check_sheet(path.name, book.sheet_by_index(0))
        print("%s: %d subtotal row(s), %s: %s" % (path.name, subtotals,
                                                 "a total row" if has_total else "no total row",
                                                 "adds up" if not problems else "DOES NOT ADD UP"))
        for problem in problems:
            print("  " + problem)
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
