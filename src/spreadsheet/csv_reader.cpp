/*
 * Turns the bytes of a CSV file into a sheet of cells. The bytes are decoded, the separator is
 * guessed from the first record, and a single pass over the characters then feeds fields and
 * records to a small collector that fills the sheet. Each row keeps the line it began on, since
 * dropped empty records and quoted line breaks make row and line numbers differ.
 */
#include "spreadsheet/csv_reader.h"

#include "text/gbk.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Gathers the fields of one record after another.
class CsvRecords {
public:
    explicit CsvRecords(Sheet& sheet) : sheet_(sheet) {}

    void append(QChar c) { field_.append(c); }
    void endField() {
        // The kind depends on the text alone, so a quoted empty field ("") is Empty too.
        fields_ << Cell{field_.isEmpty() ? CellKind::Empty : CellKind::Text, field_};
        field_.clear();
    }
    // Ends the record that began on `line`; one of empty fields only is left out.
    void endRecord(int line) {
        endField();
        // A line such as ",," makes three empty cells and is dropped like a blank line.
        const bool empty = std::all_of(fields_.cbegin(), fields_.cend(),
                                       [](const Cell& c) { return c.kind == CellKind::Empty; });
        if (!empty) sheet_.rows << SheetRow{line, fields_};
        fields_.clear();
    }
    bool inRecord() const { return !field_.isEmpty() || !fields_.isEmpty(); }

private:
    // Held by reference: the sheet must outlive the collector.
    Sheet& sheet_;
    QString field_;
    QList<Cell> fields_;
};

}  // namespace

Expected<QString> decodeCsvText(const QByteArray& bytes) {
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    // UTF-8 is tried first because its rules are strict, while many UTF-8 byte sequences would
    // also pass as GBK. Stateless makes a character cut off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError()) return text;
    // The mark already declares UTF-8, so GBK is not tried.
    if (bytes.startsWith(bom)) return Failure{u"文件以UTF-8标记开头，但含有不是UTF-8的字节"_s};
    if (std::optional<QString> gbk = fromGbk(body)) return *gbk;
    return Failure{u"文件既不是UTF-8编码，也不是GBK编码"_s};
}

QChar detectSeparator(const QString& text) {
    int comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (QChar c : text) {
        // A doubled quote flips the state twice and so changes nothing. Line breaks inside quotes
        // do not end the first record.
        if (c == u'"') quoted = !quoted;
        if (quoted) continue;
        if (c == u'\n' || c == u'\r') break;
        comma += c == u',';
        semicolon += c == u';';
        tab += c == u'\t';
    }
    // Ties: one tab and one comma give the comma; two tabs, two semicolons and one comma give the
    // tab.
    if (tab > comma && tab >= semicolon) return u'\t';
    if (semicolon > comma) return u';';
    return u',';
}

Expected<Sheet> parseCsv(const QString& text, QChar separator) {
    Sheet sheet;
    CsvRecords records(sheet);
    int line = 1;
    int recordLine = 1;
    bool quoted = false;
    bool fieldStart = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote stands for one: "a""b" in the file gives a"b.
            if (c == u'"' && i + 1 < n && text.at(i + 1) == u'"') {
                records.append(c);
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                continue;  // the LF that follows stands for the line break
            } else {
                // Lines are counted inside quotes as well, so later records keep their true line;
                // a quoted CRLF is stored as a single LF.
                if (c == u'\n') ++line;
                records.append(c);
            }
            continue;
        }
        // A quote opens a quoted field only as its first character; in 5" pipe it is ordinary
        // text.
        if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == separator) {
            records.endField();
            fieldStart = true;
        } else if (c == u'\n' || c == u'\r') {
            // CRLF is taken as one break; a CR alone ends the record too.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
            records.endRecord(recordLine);
            recordLine = ++line;
            fieldStart = true;
        } else {
            records.append(c);
            fieldStart = false;
        }
    }
    if (quoted) return Failure{u"第%1行开始的带引号的内容没有结束"_s.arg(recordLine)};
    // Ends a last record that has no line break after it. After a final line break nothing is
    // pending and no row is added.
    if (records.inRecord() || !fieldStart) records.endRecord(recordLine);
    return sheet;
}

Expected<Sheet> readCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{u"不能打开文件%1：%2"_s.arg(path, file.errorString())};
    const Expected<QString> text = decodeCsvText(file.readAll());
    if (!text) return text.failure();
    return parseCsv(*text, detectSeparator(*text));
}

}  // namespace pelx
