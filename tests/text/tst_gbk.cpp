/*
 * Checks the number of bytes a text takes in GBK. Each data row pairs a text with its expected
 * length, and the test function runs once per row.
 */
#include "text/gbk.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstGbk : public QObject {
    Q_OBJECT

private slots:
    void byteLength_data();
    void byteLength();
};

void TstGbk::byteLength_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");  // -1: no GBK form
    QTest::newRow("empty") << u""_s << 0;
    QTest::newRow("ascii") << u"abc 123"_s << 7;
    QTest::newRow("chinese") << u"固定资产"_s << 8;
    // One byte each for A and 3, two each for 座 and 楼: 1 + 2 + 1 + 2 = 6.
    QTest::newRow("mixed") << u"A座3楼"_s << 6;
    QTest::newRow("full-width punctuation") << u"“项目”，！"_s << 12;
    QTest::newRow("50 ascii fill char(50)") << QString(50, u'x') << 50;
    // 25 characters of two bytes fill 50 bytes exactly; the next row's 26 take 52.
    QTest::newRow("25 chinese fill char(50)") << QString(25, u'房') << 50;
    QTest::newRow("26 chinese overflow char(50)") << QString(26, u'房') << 52;
    QTest::newRow("first and last of the common ideographs") << u"一龥"_s << 4;
    // 龥 in the row above is U+9FA5, so this is the very next code point.
    QTest::newRow("ideograph after the common block") << u"资\u9FA6"_s << -1;
    QTest::newRow("ideographs with full-width comma") << u"资产，"_s << 6;
    QTest::newRow("traditional in GBK") << u"資產"_s << 4;
    QTest::newRow("emoji") << u"资产😀"_s << -1;
    QTest::newRow("hangul") << u"자산"_s << -1;
    QTest::newRow("thai") << u"ทรัพย์"_s << -1;
}

void TstGbk::byteLength() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    const std::optional<int> length = pelx::gbkByteLength(text);
    // A row with -1 demands no value at all, not a length of 0, which is the empty text's answer.
    QCOMPARE(length.has_value(), bytes >= 0);
    if (length) QCOMPARE(*length, bytes);
}

QTEST_GUILESS_MAIN(TstGbk)
#include "tst_gbk.moc"
