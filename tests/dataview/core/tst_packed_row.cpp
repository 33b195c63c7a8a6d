// A packed row gives back each value as it was given: its type, its null and
// empty texts apart, texts longer than a short length, numbers computed on the
// way, and a value of a type it has no short form for; a copy gives the same.
#include "dataview/core/packed_row.h"
#include "db/value_type.h"

#include <QDate>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace pelx;

class TstPackedRow : public QObject {
    Q_OBJECT
private slots:
    void valuesComeBackAsGiven_data();
    void valuesComeBackAsGiven();
};

void TstPackedRow::valuesComeBackAsGiven_data() {
    QTest::addColumn<QVariant>("value");
    QTest::newRow("null") << QVariant();
    QTest::newRow("null text") << QVariant(QString());
    QTest::newRow("empty text") << QVariant(u""_s);
    QTest::newRow("text") << QVariant(u"办公桌 A-01"_s);
    QTest::newRow("one-byte text") << QVariant(u"ZC-000123 é\u00ff"_s);
    QTest::newRow("longest short text") << QVariant(QString(63, u'资'));
    QTest::newRow("shortest long text") << QVariant(QString(64, u'x'));
    QTest::newRow("long text") << QVariant(QString(300, u'资') + u"x"_s);
    QTest::newRow("long one-byte text") << QVariant(QString(70000, u'\u00e9'));
    QTest::newRow("long") << QVariant(-2147483647);
    QTest::newRow("lowest long") << QVariant(std::numeric_limits<int>::min());
    QTest::newRow("decimal") << QVariant::fromValue(Decimal{-123456789012});
    QTest::newRow("lowest decimal")
        << QVariant::fromValue(Decimal{std::numeric_limits<qint64>::min()});
    QTest::newRow("date") << QVariant(QDate(1899, 12, 31));
    QTest::newRow("invalid date") << QVariant(QDate());
    QTest::newRow("double") << QVariant(1234.5625);
    QTest::newRow("whole double") << QVariant(-36.0);
    QTest::newRow("largest whole double") << QVariant(9007199254740991.0);
    QTest::newRow("beyond whole doubles") << QVariant(1e300);
    QTest::newRow("minus zero") << QVariant(-0.0);
    QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity());
    QTest::newRow("other type") << QVariant(true);
}

void TstPackedRow::valuesComeBackAsGiven() {
    QFETCH(QVariant, value);
    const QVariantList values{u"前"_s, value, 7};
    const PackedRow row(values);
    const QVariant back = row.at(1);
    QCOMPARE(back.metaType(), value.metaType());
    QCOMPARE(back.isNull(), value.isNull());
    QCOMPARE(back, value);
    if (value.typeId() == QMetaType::Double)
        QCOMPARE(std::signbit(back.toDouble()), std::signbit(value.toDouble()));
    QCOMPARE(row.at(2), QVariant(7));
    QCOMPARE(row.values(), values);
    // Several columns in one walk, in any order, the value after the one tested too.
    QCOMPARE(row.at(QList<int>{2, 1, 0, 2}), (QVariantList{7, value, u"前"_s, 7}));
    QCOMPARE(row.at(QList<int>{1}), QVariantList{value});
    QVERIFY(row.at(QList<int>{}).isEmpty());
    const PackedRow copy = row;
    QCOMPARE(copy.values(), values);
}

QTEST_GUILESS_MAIN(TstPackedRow)
#include "tst_packed_row.moc"
