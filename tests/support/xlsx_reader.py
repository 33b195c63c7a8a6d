# Reads an XLSX workbook with openpyxl, an independent reader, and prints it as
# JSON: per sheet its title, frozen cell, column widths and every cell with its
# value, type, number format and weight.
import datetime
import json
import sys

import openpyxl


def cell_of(cell):
    value = cell.value
    if isinstance(value, datetime.datetime):
        value = value.date().isoformat()
        kind = "date"
    elif isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, (int, float)):
        kind = "number"
    elif value is None:
        kind = "empty"
    else:
        kind = "text"
    return {"value": value, "type": kind, "format": cell.number_format, "bold": bool(cell.font.b)}


def main(path):
    book = openpyxl.load_workbook(path)
    sheets = []
    for sheet in book.worksheets:
        widths = {}
        for letter, dimension in sheet.column_dimensions.items():
            widths[letter] = dimension.width
        rows = [[cell_of(c) for c in row] for row in sheet.iter_rows()]
        sheets.append({"title": sheet.title, "freeze": sheet.freeze_panes, "widths": widths,
                       "rows": rows})
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


main(sys.argv[1])
