/*
 * Checks the pinyin initials of Chinese text, one data row at a time, with most rows placed at the
 * edges where one initial gives way to the next.
 */
#include "text/pinyin_initials.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstPinyinInitials : public QObject {
    Q_OBJECT
private slots:
    void initials_data();
    void initials();
};

void TstPinyinInitials::initials_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("initials");
    QTest::newRow("a category") << u"办公设备"_s << u"bgsb"_s;
    // The blank is carried over, so the initials of the two words stay apart.
    QTest::newRow("departments") << u"行政部 财务部"_s << u"xzb cwb"_s;
    // The first character of each initial in GBK's order, and the one before it.
    QTest::newRow("first of the level") << u"啊"_s << u"a"_s;
    // 22 characters for 22 letters; a has its own row above, and no pinyin syllable begins with i,
    // u or v.
    QTest::newRow("each initial's first")
        << u"芭擦搭蛾发噶哈击喀垃妈拿哦啪期然撒塌挖昔压匝"_s << u"bcdefghjklmnopqrstwxyz"_s;
    // 澳 comes directly before 芭, and 怖 directly before 擦.
    QTest::newRow("each initial's last") << u"澳怖"_s << u"ab"_s;
    QTest::newRow("last of the level") << u"座"_s << u"z"_s;
    // Second level and characters GBK has no form for: themselves.
    QTest::newRow("second level") << u"亍丌"_s << u"亍丌"_s;
    QTest::newRow("no GBK form") << u"办\U0001F600公"_s << u"b\U0001F600g"_s;
    // Latin letters come out in lower case, while digits, the hyphen and the blank stay.
    QTest::newRow("letters, digits, signs") << u"A座-101 Pc"_s << u"az-101 pc"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TstPinyinInitials::initials() {
    QFETCH(QString, text);
    QFETCH(QString, initials);
    QCOMPARE(pelx::pinyinInitials(text), initials);
}

QTEST_APPLESS_MAIN(TstPinyinInitials)
#include "tst_pinyin_initials.moc"
