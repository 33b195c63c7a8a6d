/*
 * Gives the tests a strict reading of CSV text and of its two encodings. The decoders turn a
 * file's bytes into text, and readCsv() splits that text into records in a single pass, character
 * by character. Each of them returns nullopt at the first thing that does not conform, instead of
 * repairing it.
 */
#include "support/csv_reader.h"

#include <QStringDecoder>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace pelx::test {

std::optional<QList<QStringList>> readCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the field began with a quote
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                // A doubled quote stands for one: the first is added and the second skipped, so
                // "a""b" in quotes gives a"b.
                field += c;
                ++i;
            } else {
                // wasQuoted stays set, so after the closing quote just a comma or CR LF is
                // accepted.
                quoted = false;
            }
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted) return std::nullopt;
            quoted = wasQuoted = true;
        } else if (c == u',') {
            record << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n') return std::nullopt;
            ++i;
            record << field;
            records << record;
            record.clear();
            field.clear();
            wasQuoted = false;
        } else if (c == u'\n') {
            return std::nullopt;
        } else {
            if (wasQuoted) return std::nullopt;
            field += c;
        }
    }
    // A record is stored when its CR LF is met, so anything left over means the last line has
    // none: for "a,b" the record still holds a and the field b.
    if (quoted || !field.isEmpty() || !record.isEmpty()) return std::nullopt;
    return records;
}

std::optional<QString> decodeUtf8WithMark(const QByteArray& bytes) {
    if (!bytes.startsWith("\xEF\xBB\xBF")) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes.mid(3));
    // decode() converts when its result is assigned to the string, so errors can be asked for only
    // now.
    if (utf8.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> decodeGbk(const QByteArray& bytes) {
    iconv_t gbk = iconv_open("UTF-8", "GBK");
    if (gbk == iconv_t(-1)) return std::nullopt;
    QByteArray in = bytes;
    // Two GBK bytes become at most three in UTF-8, so twice the size is enough.
    QByteArray out(bytes.size() * 2 + 16, '\0');
    char* from = in.data();
    size_t left = size_t(in.size());
    char* to = out.data();
    size_t room = size_t(out.size());
    const size_t done = iconv(gbk, &from, &left, &to, &room);
    iconv_close(gbk);
    if (done == size_t(-1)) return std::nullopt;
    // iconv has lowered room by the bytes it wrote; the rest of the buffer is cut off.
    out.truncate(out.size() - qsizetype(room));
    return QString::fromUtf8(out);
}

}  // namespace pelx::test
