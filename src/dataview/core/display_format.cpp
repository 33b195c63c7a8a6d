#include "dataview/core/display_format.h"

#include "dataview/core/item_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

bool isNumber(ValueType type) {
    return type == ValueType::Long || type == ValueType::Decimal;
}

// Hundredths of the value: exact for both number types.
qint64 centsOf(ValueType type, const QVariant& value) {
    return type == ValueType::Long ? qint64(value.toInt()) * 100 : value.value<Decimal>().cents;
}

// "0%": hundredths of a fraction are whole percents.
QString percentText(ValueType type, const QVariant& value) {
    return QString::number(centsOf(type, value)) + u'%';
}

// A computed number: rounded only for display, half away from zero.
QString doubleText(double value, const QString& format) {
    if (format == u"0.00"_s) return Decimal::fromDouble(value).toString();
    if (format == u"0%"_s) return QString::number(std::llround(value * 100.0)) + u'%';
    return QString::number(value, 'g', 15);
}

}  // namespace

QString formatValue(ValueType type, const QVariant& value, const QString& format) {
    if (!value.isValid()) return QString();
    if (value.typeId() == QMetaType::Double) return doubleText(value.toDouble(), format);
    if (isNumber(type) && format == u"0.00"_s) return Decimal{centsOf(type, value)}.toString();
    if (isNumber(type) && format == u"0%"_s) return percentText(type, value);
    return generalText(type, value);
}

}  // namespace pelx
