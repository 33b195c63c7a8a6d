/*
 * Turns worksheet and shared string XML into rows of typed cells in one forward pass over an
 * XmlPart's tokens. readSheetRows hands the part to SheetRows, which goes from row to cell to
 * value; each nested reader consumes its own end tag, so its caller carries on right after it.
 * cellOf then picks the kind from the cell's type attribute, and numberCell from its number
 * format. The loops stop alike at the end and on an error, so both public functions ask finished()
 * before they return what was gathered.
 */
#include "spreadsheet/xlsx_sheet_reader.h"

#include "spreadsheet/xml_part.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Invalid ends a loop too, so a broken part cannot keep it running.
bool endOf(QXmlStreamReader::TokenType token) {
    return token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid;
}

// Gathers the text of <t> elements up to the end of `until`, outside phonetic
// guides (<rPh>).
QString runText(XmlPart& part, QStringView until) {
    QString text;
    bool inText = false;
    // A depth count: text is taken only while no <rPh> is open.
    int phonetic = 0;
    for (auto token = part.next(); !endOf(token); token = part.next()) {
        const QStringView name = part.xml().name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"rPh") ++phonetic;
            if (name == u"t") inText = phonetic == 0;
        } else if (token == QXmlStreamReader::EndElement) {
            if (name == u"rPh") --phonetic;
            if (name == u"t") inText = false;
            // The end tag is consumed here, so the caller's next token lies beyond it.
            if (name == until) break;
        } else if (token == QXmlStreamReader::Characters && inText) {
            text += part.xml().text();
        }
    }
    return text;
}

// The column of a cell reference ("AB12" is column 27), from 0; -1 without one.
int referenceColumn(QStringView reference) {
    // The letters are digits of base 26 from A = 1 to Z = 26: "AB" is 1 * 26 + 2 = 28, less one
    // 27. Past 16384, the last column of an XLSX sheet, the reference counts as absent.
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference.at(i).isLetter(); ++i)
        column = column * 26 + (reference.at(i).toUpper().unicode() - u'A' + 1);
    return i == 0 || column > 16384 ? -1 : column - 1;
}

// The fewest digits that read back as the same double, never with an exponent.
QString plainNumber(double value) {
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

Cell numberCell(const QString& text, int style, const SheetContext& context) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) return Cell{CellKind::Text, text};
    const NumberShown shown =
        style >= 0 && style < context.styles.size() ? context.styles.at(style) : NumberShown::Plain;
    if (shown == NumberShown::Date) {
        const QDate date = serialDate(value, context.date1904);
        // A number that names no day falls through and stays a number: 60 counted from 1900
        // becomes "60".
        if (date.isValid()) return Cell{CellKind::Date, date.toString(u"yyyy-MM-dd"_s)};
    }
    // Multiplies by 100 and rounds to eight decimals, which drops binary noise: 0.07 * 100 gives
    // 7.000000000000001, but here 0.07 becomes "7%".
    if (shown == NumberShown::Percent)
        return Cell{CellKind::Number, plainNumber(std::round(value * 1e10) / 1e8) + u'%'};
    return Cell{CellKind::Number, plainNumber(value)};
}

// The cell's value from its type ("t") and its value text (<v>, or the inline string).
Cell cellOf(QStringView type, const QString& value, int style, const SheetContext& context) {
    // A cell with a style but no value counts as empty, whatever its type.
    if (value.isEmpty()) return Cell{};
    if (type == u"s") {
        const int index = value.toInt();
        if (index < 0 || index >= context.strings.size()) return Cell{};
        const QString& text = context.strings.at(index);
        return Cell{text.isEmpty() ? CellKind::Empty : CellKind::Text, text};
    }
    if (type == u"b") return Cell{CellKind::Boolean, value == u"1"_s ? u"TRUE"_s : u"FALSE"_s};
    if (type == u"d") {
        // The first ten characters are the date; a time after it, as in "2024-01-01T08:30:00", is
        // dropped. A value that is no date ends up as text below.
        const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
        if (date.isValid()) return Cell{CellKind::Date, date.toString(u"yyyy-MM-dd"_s)};
    }
    if (type.isEmpty() || type == u"n") return numberCell(value, style, context);
    // Formula strings, inline strings and error values such as "#N/A" arrive here.
    return Cell{CellKind::Text, value};
}

// Serves one read(), which moves the gathered sheet out; the part and the context are only
// referred to and must outlive it.
class SheetRows {
public:
    SheetRows(XmlPart& part, const SheetContext& context) : part_(part), context_(context) {}

    Sheet read() {
        sheet_.date1904 = context_.date1904;
        for (auto token = part_.next(); !endOf(token); token = part_.next()) {
            if (token == QXmlStreamReader::StartElement && part_.xml().name() == u"row") readRow();
        }
        return std::move(sheet_);
    }

private:
    void readRow() {
        const QStringView number = part_.xml().attributes().value(u"r"_s);
        // A row without a number follows the last one: after row 7 it is row 8. Rows that are not
        // kept still count.
        line_ = number.isEmpty() ? line_ + 1 : number.toInt();
        QList<Cell> cells;
        int column = -1;
        for (auto token = part_.next(); !endOf(token); token = part_.next()) {
            if (token == QXmlStreamReader::EndElement && part_.xml().name() == u"row") break;
            if (token != QXmlStreamReader::StartElement || part_.xml().name() != u"c") continue;
            const QXmlStreamAttributes attributes = part_.xml().attributes();
            const int at = referenceColumn(attributes.value(u"r"_s));
            // A cell without a reference stands right of the one before it, the first at column 0.
            column = at >= 0 ? at : column + 1;
            // A copy, because readValue moves the reader on and a view into the attributes might
            // not survive that.
            const QString type = attributes.value(u"t"_s).toString();
            const int style =
                attributes.hasAttribute(u"s"_s) ? attributes.value(u"s"_s).toInt() : -1;
            const Cell cell = cellOf(type, readValue(type), style, context_);
            // Skipped before the row grows, so empty cells at its end add nothing, while a value
            // in column C still gets two empty cells before it.
            if (cell.kind == CellKind::Empty) continue;
            if (cells.size() <= column) cells.resize(column + 1);
            cells[column] = cell;
        }
        if (!cells.isEmpty()) sheet_.rows << SheetRow{line_, cells};
    }

    // The text of the cell's <v>, or of its inline string, up to the cell's end.
    QString readValue(QStringView type) {
        QString value;
        bool inValue = false;
        for (auto token = part_.next(); !endOf(token); token = part_.next()) {
            const QStringView name = part_.xml().name();
            if (token == QXmlStreamReader::StartElement && name == u"v") inValue = true;
            if (token == QXmlStreamReader::StartElement && name == u"is" && type == u"inlineStr")
                value = runText(part_, u"is");
            // After runText `name` may be stale; testing the token first, still a StartElement
            // then, keeps it from being read.
            if (token == QXmlStreamReader::EndElement && name == u"v") inValue = false;
            if (token == QXmlStreamReader::EndElement && name == u"c") break;
            if (token == QXmlStreamReader::Characters && inValue) value += part_.xml().text();
        }
        return value;
    }

    XmlPart& part_;
    const SheetContext& context_;
    Sheet sheet_;
    int line_ = 0;
};

}  // namespace

Expected<QStringList> readSharedStrings(const ZipArchive& archive) {
    const QString name = u"xl/sharedStrings.xml"_s;
    if (!archive.contains(name)) return QStringList();
    Expected<std::unique_ptr<XmlPart>> opened = XmlPart::open(archive, name);
    if (!opened) return opened.failure();
    XmlPart& part = **opened;
    QStringList strings;
    for (auto token = part.next(); !endOf(token); token = part.next()) {
        // Each <si> adds an entry, even an empty one, since cells refer to strings by position.
        if (token == QXmlStreamReader::StartElement && part.xml().name() == u"si")
            strings << runText(part, u"si");
    }
    if (Result done = part.finished(); !done) return done.failure();
    return strings;
}

Expected<Sheet> readSheetRows(const ZipArchive& archive, const QString& part,
                              const SheetContext& context) {
    Expected<std::unique_ptr<XmlPart>> opened = XmlPart::open(archive, part);
    if (!opened) return opened.failure();
    Sheet sheet = SheetRows(**opened, context).read();
    // Rows gathered before a break are dropped, so a damaged sheet is not taken for a short one.
    if (Result done = (*opened)->finished(); !done) return done.failure();
    return sheet;
}

}  // namespace pelx
