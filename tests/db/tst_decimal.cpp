/*
 * Checks that Decimal turns text and doubles into a whole number of cents and prints that back
 * with two digits after the point. Each _data function supplies the rows that Qt Test feeds one by
 * one to the slot it is named after. Both text entrances get the same input, fromString as a
 * QString and fromText as UTF-8, and they must agree on the value or on the refusal.
 */
#include "db/value_type.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::Decimal;

class TstDecimal : public QObject {
    Q_OBJECT

private slots:
    void fromString_data();
    void fromString();
    void refusesWhatIsNotADecimal_data();
    void refusesWhatIsNotADecimal();
    void sumOfDoublesRoundsToTheCent();
};

void TstDecimal::fromString_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << u"12"_s << qint64(1200) << u"12.00"_s;
    QTest::newRow("one place") << u"12.3"_s << qint64(1230) << u"12.30"_s;
    QTest::newRow("two places") << u"0.05"_s << qint64(5) << u"0.05"_s;
    QTest::newRow("negative") << u"-3.5"_s << qint64(-350) << u"-3.50"_s;
    // The whole part is zero and cannot carry the sign, so -10 cents must still print its minus.
    QTest::newRow("negative below one") << u"-0.10"_s << qint64(-10) << u"-0.10"_s;
    QTest::newRow("plus sign") << u"+1.25"_s << qint64(125) << u"1.25"_s;
    QTest::newRow("no whole part") << u".5"_s << qint64(50) << u"0.50"_s;
    QTest::newRow("no fraction digits") << u"5."_s << qint64(500) << u"5.00"_s;
    QTest::newRow("blanks around") << u"  7.1 "_s << qint64(710) << u"7.10"_s;
    QTest::newRow("zero") << u"0"_s << qint64(0) << u"0.00"_s;
    QTest::newRow("leading zeros") << u"007.70"_s << qint64(770) << u"7.70"_s;
    // Seventeen digits in all, yet accepted: surplus places are rounded off, while seventeen whole
    // digits are refused further down.
    QTest::newRow("driver's real text") << u"12.300000000000001"_s << qint64(1230) << u"12.30"_s;
    QTest::newRow("just under") << u"0.29999999999999999"_s << qint64(30) << u"0.30"_s;
    QTest::newRow("third place rounds up") << u"0.125"_s << qint64(13) << u"0.13"_s;
    QTest::newRow("third place rounds down") << u"0.124"_s << qint64(12) << u"0.12"_s;
    QTest::newRow("half away from zero") << u"-0.125"_s << qint64(-13) << u"-0.13"_s;
    // Rounding 999.5 cents gives 1000, so the carry must run through both places into the whole
    // part.
    QTest::newRow("carry into whole") << u"9.995"_s << qint64(1000) << u"10.00"_s;
    // Rounds to 0 cents, and the minus must go with it: "-0.00" would fail.
    QTest::newRow("tiny negative is zero") << u"-0.001"_s << qint64(0) << u"0.00"_s;
    // Sixteen whole digits always fit a qint64 as cents; seventeen nines times 100 would pass its
    // limit of about 9.22e18.
    QTest::newRow("sixteen digits")
        << u"1234567890123456"_s << qint64(123456789012345600) << u"1234567890123456.00"_s;
    QTest::newRow("large") << u"9876543210123.45"_s << qint64(987654321012345)
                           << u"9876543210123.45"_s;
}

void TstDecimal::fromString() {
    QFETCH(QString, text);
    QFETCH(qint64, cents);
    QFETCH(QString, shown);
    const std::optional<Decimal> value = Decimal::fromString(text);
    QVERIFY(value.has_value());
    QCOMPARE(value->cents, cents);
    QCOMPARE(value->toString(), shown);
    // The shown text must read back to the same cents, so storing and rereading a value never
    // shifts it.
    QCOMPARE(Decimal::fromString(value->toString()), value);
    QCOMPARE(Decimal::fromText(text.toUtf8()), value);
}

void TstDecimal::refusesWhatIsNotADecimal_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << u""_s;
    QTest::newRow("blanks") << u"   "_s;
    QTest::newRow("sign only") << u"-"_s;
    QTest::newRow("dot only") << u"."_s;
    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("exponent") << u"1.0e+20"_s;
    QTest::newRow("comma") << u"1,5"_s;
    QTest::newRow("two dots") << u"1.2.3"_s;
    QTest::newRow("inner blank") << u"1 2"_s;
    QTest::newRow("two signs") << u"--1"_s;
    // Unicode counts these as digits, so a check by character class alone would let them in.
    QTest::newRow("full-width digits") << u"１２"_s;
    QTest::newRow("too many digits") << u"12345678901234567"_s;
    QTest::newRow("sign after sign") << u"+-1"_s;
}

void TstDecimal::refusesWhatIsNotADecimal() {
    QFETCH(QString, text);
    QVERIFY(!Decimal::fromString(text).has_value());
    QVERIFY(!Decimal::fromText(text.toUtf8()).has_value());
}

void TstDecimal::sumOfDoublesRoundsToTheCent() {
    // In binary the sum is slightly above 0.3, about 0.30000000000000004, and must still give
    // exactly 30 cents.
    QCOMPARE(Decimal::fromDouble(0.1 + 0.2).cents, qint64(30));
    QCOMPARE(Decimal::fromDouble(-0.1 - 0.2).cents, qint64(-30));
}

QTEST_GUILESS_MAIN(TstDecimal)
#include "tst_decimal.moc"
