/*
 * Works out whether each cell style shows its numbers plainly, as dates or as percentages.
 * readCellStyles goes through the styles part once, collecting the file's own formats by id and
 * then looking up each style's id among them, with the built-in ids as fallback. This relies on
 * the formats standing before the styles, as they do in the XLSX schema.
 */
#include "spreadsheet/xlsx_styles.h"

#include "spreadsheet/xml_part.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The formats every workbook knows by number without writing them out.
NumberShown builtInShown(int id) {
    if (id == 9 || id == 10) return NumberShown::Percent;
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberShown::Date;
    return NumberShown::Plain;
}

}  // namespace

NumberShown shownBy(const QString& formatCode) {
    // Collects only the characters that act as fields, in lower case. [Red]0.0"day" leaves "0.0"
    // and is plain, though both the colour and the quoted word contain a d.
    QString fields;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i);
        if (quoted) {
            quoted = c != u'"';
        } else if (bracket) {
            bracket = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracket = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is
        } else {
            fields.append(c.toLower());
        }
    }
    if (fields.contains(u'%')) return NumberShown::Percent;
    if (fields.contains(u'y') || fields.contains(u'm') || fields.contains(u'd'))
        return NumberShown::Date;
    return NumberShown::Plain;
}

Expected<QList<NumberShown>> readCellStyles(const ZipArchive& archive) {
    const QString name = u"xl/styles.xml"_s;
    if (!archive.contains(name)) return QList<NumberShown>();
    Expected<std::unique_ptr<XmlPart>> opened = XmlPart::open(archive, name);
    if (!opened) return opened.failure();
    XmlPart& part = **opened;
    QHash<int, NumberShown> formats;
    QList<NumberShown> styles;
    // <xf> also occurs in cellStyleXfs, a separate list; a cell's "s" counts only those within
    // cellXfs.
    bool inCellStyles = false;
    for (auto token = part.next();
         token != QXmlStreamReader::EndDocument && token != QXmlStreamReader::Invalid;
         token = part.next()) {
        const QStringView element = part.xml().name();
        if (token == QXmlStreamReader::EndElement && element == u"cellXfs") inCellStyles = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes attributes = part.xml().attributes();
        if (element == u"numFmt") {
            formats.insert(attributes.value(u"numFmtId"_s).toInt(),
                           shownBy(attributes.value(u"formatCode"_s).toString()));
        } else if (element == u"cellXfs") {
            inCellStyles = true;
        } else if (element == u"xf" && inCellStyles) {
            const int id = attributes.value(u"numFmtId"_s).toInt();
            // A format written in the file goes before the built-in meaning of its id. Every <xf>
            // appends one entry, so that the list position stays the style number.
            styles << formats.value(id, builtInShown(id));
        }
    }
    if (Result done = part.finished(); !done) return done.failure();
    return styles;
}

}  // namespace pelx
