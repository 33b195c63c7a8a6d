#include "db/value_type.h"

#include <cmath>
#include <limits>

namespace pelx {

QString typeText(ValueType type, int charWidth) {
    switch (type) {
        case ValueType::Char:
            return QStringLiteral("char(%1)").arg(charWidth);
        case ValueType::Long:
            return QStringLiteral("long");
        case ValueType::Decimal:
            return QStringLiteral("decimal(2)");
        case ValueType::Date:
            return QStringLiteral("date");
    }
    return QString();
}

std::optional<Decimal> Decimal::fromString(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    const qsizetype dot = t.indexOf(u'.');
    const QString whole = dot < 0 ? t : t.left(dot);
    QString fraction = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    for (QChar c : whole + fraction)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    // Drivers hand back values such as "12.300000000000001" for a REAL column;
    // anything past the second place is rounded, half away from zero.
    bool roundUp = fraction.size() > 2 && fraction.at(2) >= u'5';
    fraction = fraction.left(2).leftJustified(2, u'0');
    if (whole.size() > 16) return std::nullopt;
    bool ok = true;
    const qint64 units = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
    if (!ok) return std::nullopt;
    qint64 cents = units * 100 + fraction.toLongLong() + (roundUp ? 1 : 0);
    return Decimal{negative ? -cents : cents};
}

Decimal Decimal::fromDouble(double value) {
    return Decimal{qint64(std::llround(value * 100.0))};
}

QString Decimal::toString() const {
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace pelx
