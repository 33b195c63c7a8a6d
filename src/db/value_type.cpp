#include "db/value_type.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace pelx {
namespace {

// The most whole digits an amount may have; its cents stay well inside a qint64.
constexpr qsizetype kMaxWholeDigits = 16;

}  // namespace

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
    return fromText(text.trimmed().toUtf8());
}

// Drivers hand back values such as "12.300000000000001" for a REAL column; the
// third place rounds the second, half away from zero, and the rest is dropped.
std::optional<Decimal> Decimal::fromText(QByteArrayView text) {
    text = text.trimmed();
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+')) text = text.sliced(1);
    const auto digitAt = [&text](qsizetype i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1;
    };
    qsizetype i = 0;
    qint64 units = 0;
    for (int d = digitAt(i); d >= 0; d = digitAt(++i)) {
        if (i == kMaxWholeDigits) return std::nullopt;
        units = units * 10 + d;
    }
    const qsizetype wholeDigits = i;
    qint64 hundredths = 0;
    qsizetype fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        for (int d = digitAt(++i); d >= 0; d = digitAt(++i), ++fractionDigits) {
            if (fractionDigits < 2) hundredths = hundredths * 10 + d;
            if (fractionDigits == 2 && d >= 5) ++hundredths;
        }
    }
    if (i != text.size() || wholeDigits + fractionDigits == 0) return std::nullopt;
    if (fractionDigits == 1) hundredths *= 10;
    const qint64 cents = units * 100 + hundredths;
    return Decimal{negative ? -cents : cents};
}

Decimal Decimal::fromDouble(double value) {
    return Decimal{qint64(std::llround(value * 100.0))};
}

QString Decimal::toString() const {
    return QString::fromLatin1(toText());
}

// Written by hand: a save formats every amount it binds, and QString::arg costs
// more than the rest of binding it.
QByteArray Decimal::toText() const {
    char text[kTextRoom];
    return QByteArray(text, toText(text));
}

qsizetype Decimal::toText(char* out) const {
    char digits[kTextRoom];
    char* const end = digits + sizeof digits;
    char* p = end;
    quint64 n = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    for (int place = 0; place < 2; ++place, n /= 10) *--p = char('0' + n % 10);
    *--p = '.';
    do {
        *--p = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    if (cents < 0) *--p = '-';
    std::memcpy(out, p, size_t(end - p));
    return end - p;
}

}  // namespace pelx
