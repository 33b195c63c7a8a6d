#include "text/chinese_order.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstChineseOrder : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
};

void TstChineseOrder::order_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each pair in reading order; character codes would put most of them the other way.
    QTest::newRow("ban before che") << u"办公"_s << u"车间"_s;
    QTest::newRow("che before sheng") << u"车间"_s << u"生产"_s;
    QTest::newRow("ban before sheng") << u"办公"_s << u"生产"_s;
    QTest::newRow("guan before zhi") << u"管理费用"_s << u"制造费用"_s;
    QTest::newRow("cai before cang") << u"财务部"_s << u"仓库"_s;
    QTest::newRow("cang before xing") << u"仓库"_s << u"行政部"_s;
    QTest::newRow("ren before xing") << u"人事部"_s << u"行政部"_s;
    QTest::newRow("a prefix first") << u"车"_s << u"车间"_s;
    QTest::newRow("empty first") << QString() << u"办公"_s;
    QTest::newRow("codes") << u"LX0001"_s << u"LX0002"_s;
    // The same letter in two normal forms: equal to the collation, yet two texts.
    QTest::newRow("normal forms") << u"e\u0301"_s << u"\u00e9"_s;
}

void TstChineseOrder::order() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(pelx::chineseBefore(first, second));
    QVERIFY(!pelx::chineseBefore(second, first));
    QVERIFY(!pelx::chineseBefore(first, first));
}

QTEST_APPLESS_MAIN(TstChineseOrder)
#include "tst_chinese_order.moc"
