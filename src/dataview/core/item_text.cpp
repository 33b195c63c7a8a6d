/*
 * Converts between a column's values and the text a user reads or types. parseItemText goes from
 * text to value: char text is checked as typed, while text for the other types is trimmed, passed
 * by parseTyped to the parser for its type and, if refused, reported with the field's name in
 * front. editableText goes the other way, falling back on generalText except for percent columns.
 * Decimals are parsed in whole cents, so no amount passes through floating point.
 */
#include "dataview/core/item_text.h"

#include "dataview/core/field_name.h"
#include "dataview/core/item_check.h"

#include <QDate>
#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kNotANumber = u"请输入有效的数字"_s;
const QString kOutOfRange = u"数值超出范围"_s;

// A plain decimal number: sign, digits, at most one point; no exponent, no grouping.
const QRegularExpression& numberPattern() {
    // Each group may be empty, so "", "-" and "." match as well; callers must also check that
    // group 2 or 3 holds a digit.
    static const QRegularExpression pattern(u"^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"_s);
    return pattern;
}

Expected<QVariant> parseLong(const QString& text) {
    const QRegularExpressionMatch m = numberPattern().match(text);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return Failure{kNotANumber};
    // "5." leaves group 3 empty, so the search for the point is what refuses it.
    if (m.capturedLength(3) > 0 || text.contains(u'.')) return Failure{u"请输入整数"_s};
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Without this range check the cast below would change a number such as 3000000000, which fits
    // in 64 bits but not in an int.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return Failure{kOutOfRange};
    return QVariant(int(n));
}

Expected<QVariant> parseDecimal(const QString& text) {
    const QRegularExpressionMatch m = numberPattern().match(text);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return Failure{kNotANumber};
    // Leading zeros must not count towards the 16 digits allowed below.
    QStringView whole = m.capturedView(2);
    while (whole.startsWith(u'0')) whole = whole.mid(1);
    // Only zeros past the second place are dropped: "1.500" becomes 1.50, while "1.505" keeps
    // three places and is refused.
    QString fraction = m.captured(3);
    while (fraction.size() > 2 && fraction.endsWith(u'0')) fraction.chop(1);
    if (fraction.size() > 2) return Failure{u"小数位数不能超过两位"_s};
    // Sixteen nines and 99 cents make 999999999999999999, which still fits in a qint64.
    if (whole.size() > 16) return Failure{kOutOfRange};
    // Padding on the right makes "12.3" 12 * 100 + 30 = 1230 cents; a missing part, as in ".5",
    // counts as 0.
    const qint64 cents = whole.toLongLong() * 100 + fraction.leftJustified(2, u'0').toLongLong();
    return QVariant::fromValue(Decimal{m.captured(1) == u"-"_s ? -cents : cents});
}

Expected<QVariant> parseDate(const QString& text) {
    static const QRegularExpression pattern(u"^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})$"_s);
    const QRegularExpressionMatch m = pattern.match(text);
    const QDate date =
        m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                     : QDate();
    // Text of the wrong shape and an impossible day such as 2023-02-30 both arrive here as an
    // invalid QDate.
    if (!date.isValid()) return Failure{u"请输入有效的日期(yyyy-mm-dd)"_s};
    return QVariant(date);
}

// A column shown with the format "0%" is typed in whole percents as well: 5 (or
// 5%) is 0.05, which the two places of a decimal hold exactly.
bool isPercent(const ColumnDef& column) {
    return column.type == ValueType::Decimal && column.format == u"0%"_s;
}

Expected<QVariant> parsePercent(QString text) {
    if (text.endsWith(u'%')) text = text.chopped(1).trimmed();
    Expected<QVariant> typed = parseDecimal(text);
    if (!typed) return typed;
    // "5%" is parsed as 5.00, that is 500, and stored as 5 cents; "5.5" gives 550 and is refused,
    // as 0.055 needs a third place.
    const qint64 hundredths = typed->value<Decimal>().cents;
    if (hundredths % 100 != 0) return Failure{u"请输入整数百分比"_s};
    return QVariant::fromValue(Decimal{hundredths / 100});
}

Expected<QVariant> parseTyped(const ColumnDef& column, const QString& trimmed) {
    switch (column.type) {
        case ValueType::Long:
            return parseLong(trimmed);
        case ValueType::Decimal:
            return isPercent(column) ? parsePercent(trimmed) : parseDecimal(trimmed);
        case ValueType::Date:
            return parseDate(trimmed);
        case ValueType::Char:
            break;
    }
    return QVariant(trimmed);
}

}  // namespace

QString editableText(const ColumnDef& column, const QVariant& value) {
    // The cents are the whole percents: 0.05 gives "5", which parsePercent turns back into 5
    // cents.
    if (isPercent(column) && value.isValid()) return QString::number(value.value<Decimal>().cents);
    return generalText(column.type, value);
}

QString generalText(ValueType type, const QVariant& value) {
    if (!value.isValid()) return QString();
    switch (type) {
        case ValueType::Char:
            return value.toString();
        case ValueType::Long:
            return QString::number(value.toInt());
        case ValueType::Decimal:
            return value.value<Decimal>().toString();
        case ValueType::Date:
            return value.toDate().toString(u"yyyy-MM-dd"_s);
    }
    return QString();
}

Expected<QVariant> parseItemText(const ColumnDef& column, const QString& text) {
    if (column.type == ValueType::Char) {
        // Only truly empty text is NULL here; spaces alone go on to the check, though for other
        // types they are NULL.
        if (text.isEmpty()) return QVariant();
        if (Result fits = checkTypedChar(column, text); !fits) return fits.failure();
        return QVariant(text);
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QVariant();
    Expected<QVariant> value = parseTyped(column, trimmed);
    // A refused number or date names its field: "原值：请输入有效的数字".
    if (!value) return Failure{fieldName(column) + u"："_s + value.error()};
    return value;
}

}  // namespace pelx
