/*
 * Converts values between text, numbers and dates, and cuts and searches text. valueToText first
 * sorts out nulls, then sends a date or time with a known format through dateTimeOf, and the rest
 * to defaultText, which leaves numbers to numberText. Parsers report failure in their result, a
 * null date or 0.
 */
#include "text/runtime_functions.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QString withoutTrailingZeros(QString number) {
    // Zeros are cut only behind a decimal point: "100" stays as it is, "2.50" becomes "2.5" and
    // "3.00" becomes "3".
    if (!number.contains(u'.')) return number;
    while (number.endsWith(u'0')) number.chop(1);
    if (number.endsWith(u'.')) number.chop(1);
    return number == u"-0"_s ? u"0"_s : number;
}

QString numberText(const QVariant& value) {
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return withoutTrailingZeros(
            QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest));
    return value.toString();
}

QDateTime dateTimeOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate) return QDateTime(value.toDate(), QTime(0, 0));
    // A time needs some date to make a valid QDateTime; "hhmmss" then prints the time part alone.
    if (value.typeId() == QMetaType::QTime) return QDateTime(QDate(1900, 1, 1), value.toTime());
    return value.toDateTime();
}

// The format words of the windows, spelled in Qt's: mm is the month before the blank,
// minutes after it.
QString qtFormatOf(const QString& format) {
    if (format == u"yyyy-mm-dd"_s) return u"yyyy-MM-dd"_s;
    if (format == u"yyyymmdd hhmmss"_s) return u"yyyyMMdd HHmmss"_s;
    if (format == u"hhmmss"_s) return u"HHmmss"_s;
    // An unknown format gives an empty one, which valueToText takes as no format.
    return QString();
}

// A QVariant holding a null date or string is itself valid, so these types are asked for their own
// null.
bool isNullValue(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().isNull();
        case QMetaType::QDate:
            return value.toDate().isNull();
        case QMetaType::QDateTime:
            return value.toDateTime().isNull();
        case QMetaType::QTime:
            return value.toTime().isNull();
    }
    return !value.isValid();
}

bool isTemporal(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
}

QString defaultText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate().toString(u"yyyy-MM-dd"_s);
        case QMetaType::QDateTime:
            return value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
        case QMetaType::QTime:
            return value.toTime().toString(u"HH:mm:ss"_s);
        case QMetaType::QString:
            return value.toString();
    }
    return numberText(value);
}

}  // namespace

QDate today() {
    return QDate::currentDate();
}

QDate stringToDate(const QString& text) {
    const QDate dashed = QDate::fromString(text, u"yyyy-MM-dd"_s);
    return dashed.isValid() ? dashed : QDate::fromString(text, u"yyyy/MM/dd"_s);
}

QString valueToText(const QVariant& value, const QString& format) {
    if (isNullValue(value)) return QString();
    const QString qtFormat = qtFormatOf(format);
    // A format given for a number or text is ignored: 2.5 with "hhmmss" gives "2.5".
    if (qtFormat.isEmpty() || !isTemporal(value)) return defaultText(value);
    return dateTimeOf(value).toString(qtFormat);
}

int toInteger(const QString& text) {
    static const QRegularExpression integer(u"^[+-]?[0-9]+$"_s);
    const QString digits = strip(text);
    if (!integer.match(digits).hasMatch()) return 0;
    bool ok = false;
    const int value = digits.toInt(&ok);
    // "40000" fits an int but not 16 bits, and "99999999999" already fails in toInt; both give 0.
    return ok && value >= std::numeric_limits<qint16>::min() &&
                   value <= std::numeric_limits<qint16>::max()
               ? value
               : 0;
}

QString strip(const QString& text) {
    qsizetype first = 0;
    // `last` is one past the last character kept; in an all-blank text `first` reaches it and the
    // result is empty.
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ') ++first;
    while (last > first && text.at(last - 1) == u' ') --last;
    return text.mid(first, last - first);
}

int pos(const QString& text, const QString& search) {
    // indexOf finds an empty text at index 0, which would read as position 1.
    if (search.isEmpty()) return 0;
    return int(text.indexOf(search)) + 1;
}

QString mid(const QString& text, int start, int length) {
    if (start < 1 || start > text.size()) return u""_s;
    // Qt counts from 0: start 2 and length 2 in "abcd" take "bc".
    return text.mid(start - 1, length < 0 ? -1 : length);
}

QString lower(const QString& text) {
    return text.toLower();
}

}  // namespace pelx
