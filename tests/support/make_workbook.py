#!/usr/bin/env python3
"""Writes an XLSX workbook from a JSON description, part by part, with nothing
but the standard library: the tests read it back with the program's reader.

    make_workbook.py DESCRIPTION.json OUT.xlsx

The description: {"sheets": [{"name": "...", "rows": [[cell, ...], ...]}],
"date1904": false, "inline": false, "absolute": false, "order": [1, 0]}.
A cell is a string, a number, a boolean, null (no cell), {"n": number,
"format": code} or {"n": number, "builtin": id} (a styled number),
{"runs": ["a", "b"], "phonetic": "x"} (a shared string in runs), or
{"formula": "A1", "cached": "text"}. "inline" writes strings inline instead of
shared; "absolute" names the sheets in the relationships from the root;
"order" lists the sheets in the workbook in another order than their parts.
"""
import json
import sys
import zipfile
from xml.sax.saxutils import escape

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(ord("A") + rest) + name
    return name


class Book:
    def __init__(self, plan):
        self.plan = plan
        self.strings = []
        self.string_index = {}
        self.formats = []  # custom format codes, ids from 164
        self.styles = [0]  # numFmtId per cell style; style 0 is General

    def shared(self, xml_text):
        if xml_text not in self.string_index:
            self.string_index[xml_text] = len(self.strings)
            self.strings.append(xml_text)
        return self.string_index[xml_text]

    def style(self, cell):
        if "builtin" in cell:
            fmt = cell["builtin"]
        else:
            if cell["format"] not in self.formats:
                self.formats.append(cell["format"])
            fmt = 164 + self.formats.index(cell["format"])
        if fmt not in self.styles:
            self.styles.append(fmt)
        return self.styles.index(fmt)

    def text_cell(self, ref, text):
        if self.plan.get("inline"):
            return f'<c r="{ref}" t="inlineStr"><is><t xml:space="preserve">{escape(text)}</t></is></c>'
        index = self.shared(f'<t xml:space="preserve">{escape(text)}</t>')
        return f'<c r="{ref}" t="s"><v>{index}</v></c>'

    def cell(self, ref, value):
        if value is None:
            return ""
        if isinstance(value, bool):
            return f'<c r="{ref}" t="b"><v>{int(value)}</v></c>'
        if isinstance(value, (int, float)):
            return f'<c r="{ref}"><v>{value!r}</v></c>'
        if isinstance(value, str):
            return self.text_cell(ref, value)
        if "runs" in value:
            runs = "".join(f"<r><t>{escape(t)}</t></r>" for t in value["runs"])
            phonetic = value.get("phonetic")
            if phonetic:
                runs += f'<rPh sb="0" eb="1"><t>{escape(phonetic)}</t></rPh>'
            return f'<c r="{ref}" t="s"><v>{self.shared(runs)}</v></c>'
        if "formula" in value:
            return (f'<c r="{ref}" t="str"><f>{escape(value["formula"])}</f>'
                    f'<v>{escape(value["cached"])}</v></c>')
        return f'<c r="{ref}" s="{self.style(value)}"><v>{value["n"]!r}</v></c>'

    def sheet(self, rows):
        out = [f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<worksheet xmlns="{MAIN}"><sheetData>']
        for r, row in enumerate(rows, start=1):
            cells = "".join(self.cell(f"{column_name(c)}{r}", v) for c, v in enumerate(row))
            out.append(f'<row r="{r}">{cells}</row>')
        out.append("</sheetData></worksheet>")
        return "".join(out)

    def styles_xml(self):
        fmts = "".join(f'<numFmt numFmtId="{164 + i}" formatCode="{escape(code, {chr(34): "&quot;"})}"/>'
                       for i, code in enumerate(self.formats))
        xfs = "".join(f'<xf numFmtId="{f}" fontId="0" fillId="0" borderId="0" xfId="0"/>' for f in self.styles)
        return (f'<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="{MAIN}">'
                f'<numFmts count="{len(self.formats)}">{fmts}</numFmts>'
                '<fonts count="1"><font/></fonts><fills count="1"><fill/></fills>'
                '<borders count="1"><border/></borders>'
                '<cellStyleXfs count="1"><xf numFmtId="49"/></cellStyleXfs>'
                f'<cellXfs count="{len(self.styles)}">{xfs}</cellXfs></styleSheet>')

    def write(self, path):
        sheets = self.plan["sheets"]
        parts = [self.sheet(s["rows"]) for s in sheets]
        order = self.plan.get("order", list(range(len(sheets))))
        prefix = "/xl/" if self.plan.get("absolute") else ""
        rels = "".join(
            f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="{prefix}worksheets/sheet{i + 1}.xml"/>'
            for i in range(len(sheets)))
        rels += f'<Relationship Id="rIdS" Type="{REL}/styles" Target="{prefix}styles.xml"/>'
        entries = "".join(
            f'<sheet name="{escape(sheets[i]["name"])}" sheetId="{n + 1}" r:id="rId{i + 1}"/>'
            for n, i in enumerate(order))
        date1904 = '<workbookPr date1904="1"/>' if self.plan.get("date1904") else ""
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr("[Content_Types].xml",
                       '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                       '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                       '<Default Extension="xml" ContentType="application/xml"/></Types>')
            z.writestr("_rels/.rels",
                       '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                       f'<Relationship Id="rId1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
            z.writestr("xl/workbook.xml",
                       f'<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="{MAIN}" xmlns:r="{REL}">'
                       f'{date1904}<sheets>{entries}</sheets></workbook>')
            z.writestr("xl/_rels/workbook.xml.rels",
                       '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                       f'{rels}</Relationships>')
            for i, part in enumerate(parts):
                z.writestr(f"xl/worksheets/sheet{i + 1}.xml", part)
            z.writestr("xl/styles.xml", self.styles_xml())
            if self.strings:
                items = "".join(f"<si>{s}</si>" for s in self.strings)
                z.writestr("xl/sharedStrings.xml",
                           f'<?xml version="1.0" encoding="UTF-8"?><sst xmlns="{MAIN}" count="{len(self.strings)}" '
                           f'uniqueCount="{len(self.strings)}">{items}</sst>')


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as f:
        Book(json.load(f)).write(sys.argv[2])
