#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace pelx {

// The four column types of the register: char(n) text, long (32-bit integer),
// decimal(2) (exact, two places) and date.
enum class ValueType { Char, Long, Decimal, Date };

// The type as the views and the schema write it: "char(50)", "long", "decimal(2)", "date".
QString typeText(ValueType type, int charWidth = 50);

// An exact amount with two decimal places, held as a count of hundredths.
// Values travel in QVariant as this type so that 0.10 + 0.20 stays 0.30.
struct Decimal {
    qint64 cents = 0;

    static std::optional<Decimal> fromString(const QString& text);  // "12", "-3.5", "0.05"
    // The same from ASCII bytes, such as a driver's bound text, without a QString.
    static std::optional<Decimal> fromText(QByteArrayView text);
    static Decimal fromDouble(double value);  // rounded to the cent
    QString toString() const;                 // always two places: "12.30"
    QByteArray toText() const;                // the same as ASCII bytes
    // The same into `out`, which has room for kTextRoom bytes; the text's length.
    static constexpr qsizetype kTextRoom = 24;
    qsizetype toText(char* out) const;
    double toDouble() const { return double(cents) / 100.0; }
    friend bool operator==(Decimal a, Decimal b) { return a.cents == b.cents; }
};

}  // namespace pelx

Q_DECLARE_METATYPE(pelx::Decimal)
