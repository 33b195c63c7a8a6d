// A packed row gives back each value as it was given: its type, its null and
// empty texts apart, texts longer than a short length, numbers computed on the
// way, and a value of a type it has no short form for.
#include "dataview/core/packed_row.h"
#include "db/value_type.h"

#include <QDate>
#include <QtTest>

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
    QTest::newRow("long text") << QVariant(QString(300, u'资') + u"x"_s);
    QTest::newRow("long") << QVariant(-2147483647);
    QTest::newRow("decimal") << QVariant::fromValue(Decimal{-123456789012});
    QTest::newRow("date") << QVariant(QDate(1899, 12, 31));
    QTest::newRow("double") << QVariant(1234.5625);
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
    QCOMPARE(row.at(2), QVariant(7));
    QCOMPARE(row.values(), values);
}

QTEST_GUILESS_MAIN(TstPackedRow)
#include "tst_packed_row.moc"
