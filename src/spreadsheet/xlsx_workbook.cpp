/*
 * Finds the sheets of a workbook and reads them on request. Opening it resolves the relationship
 * ids in the workbook part to zip entries and keeps that list beside the shared archive. readSheet
 * takes a position in this list, the order sheetNames gives, and reads strings, styles and rows
 * afresh on each call. A failure at any step is passed up to the caller.
 */
#include "spreadsheet/xlsx_workbook.h"

#include "spreadsheet/xlsx_sheet_reader.h"
#include "spreadsheet/xlsx_styles.h"
#include "spreadsheet/xml_part.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kWorkbook = u"xl/workbook.xml"_s;
// The namespace of the id attribute on <sheet>; looking it up this way works whatever prefix the
// file binds to it.
const QString kRelationships =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

// The entries that the workbook's relationships name, by id. A target is
// relative to the workbook's folder unless it starts at the root.
Expected<QHash<QString, QString>> readRelationships(const ZipArchive& archive) {
    Expected<std::unique_ptr<XmlPart>> opened =
        XmlPart::open(archive, u"xl/_rels/workbook.xml.rels"_s);
    if (!opened) return opened.failure();
    XmlPart& part = **opened;
    QHash<QString, QString> targets;
    for (auto token = part.next();
         token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid;
         token = part.next()) {
        if (token != QXmlStreamReader::StartElement || part.xml().name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = part.xml().attributes();
        const QString target = attributes.value(u"Target"_s).toString();
        // Zip entry names have no leading slash: "worksheets/sheet1.xml" becomes
        // "xl/worksheets/sheet1.xml", and "/xl/worksheets/sheet1.xml" just loses its slash.
        targets.insert(attributes.value(u"Id"_s).toString(),
                       target.startsWith(u'/') ? target.mid(1) : u"xl/"_s + target);
    }
    if (Result done = part.finished(); !done) return done.failure();
    return targets;
}

// XML allows both spellings of a boolean; a missing attribute reads as an empty value and so as
// false.
bool isTrue(QStringView value) {
    return value == u"1" || value == u"true";
}

}  // namespace

Expected<XlsxWorkbook> XlsxWorkbook::open(const QString& path) {
    Expected<std::shared_ptr<ZipArchive>> archive = ZipArchive::open(path);
    if (!archive) return archive.failure();
    XlsxWorkbook workbook;
    workbook.archive_ = *archive;
    if (!workbook.archive_->contains(kWorkbook))
        return Failure{u"文件%1不是XLSX工作簿：其中没有%2"_s.arg(path, kWorkbook)};
    if (Result read = workbook.readWorkbook(); !read) return read.failure();
    // Also reached when sheets are listed but none of their ids has a relationship.
    if (workbook.sheets_.isEmpty()) return Failure{u"工作簿%1中没有工作表"_s.arg(path)};
    return workbook;
}

Result XlsxWorkbook::readWorkbook() {
    // The relationships come first, because each <sheet> is resolved as soon as it is met.
    const Expected<QHash<QString, QString>> targets = readRelationships(*archive_);
    if (!targets) return targets.result();
    Expected<std::unique_ptr<XmlPart>> opened = XmlPart::open(*archive_, kWorkbook);
    if (!opened) return opened.result();
    XmlPart& part = **opened;
    for (auto token = part.next();
         token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid;
         token = part.next()) {
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = part.xml().attributes();
        if (part.xml().name() == u"workbookPr") {
            date1904_ = isTrue(attributes.value(u"date1904"_s));
        } else if (part.xml().name() == u"sheet") {
            const QString id = attributes.value(kRelationships, u"id"_s).toString();
            // A sheet without a relationship is left out, so indexes count the listed sheets, not
            // the <sheet> elements.
            if (targets->contains(id))
                sheets_ << SheetPart{attributes.value(u"name"_s).toString(), targets->value(id)};
        }
    }
    return part.finished();
}

QStringList XlsxWorkbook::sheetNames() const {
    QStringList names;
    for (const SheetPart& sheet : sheets_) names << sheet.name;
    return names;
}

Expected<Sheet> XlsxWorkbook::readSheet(int index) const {
    if (index < 0 || index >= sheets_.size()) return Failure{u"工作簿中没有这张工作表"_s};
    // The context below only refers to the strings and styles, so both must stay alive until
    // readSheetRows returns.
    const Expected<QStringList> strings = readSharedStrings(*archive_);
    if (!strings) return strings.failure();
    const Expected<QList<NumberShown>> styles = readCellStyles(*archive_);
    if (!styles) return styles.failure();
    Expected<Sheet> sheet = readSheetRows(*archive_, sheets_.at(index).part,
                                          SheetContext{*strings, *styles, date1904_});
    return sheet;
}

}  // namespace pelx
