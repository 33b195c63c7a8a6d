/*
 * Checks which choice of a list findChoice() picks for the text typed so far, given the current
 * choice. Each data row runs against the same five choices. Indexes count from 0, and -1 means no
 * current choice or nothing found.
 */
#include "dataview/widgets/choice_search.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The choices as a list shows them: code and name.
const QList<QStringList> kChoices = {
    {u"D1"_s, u"财务部"_s},   {u"D2"_s, u"行政部"_s},   {u"D3"_s, u"仓库"_s},
    {u"B1"_s, u"办公设备"_s}, {u"B2"_s, u"办公用品"_s},
};

}  // namespace

class TstChoiceSearch : public QObject {
    Q_OBJECT
private slots:
    void findsTheChoice_data();
    void findsTheChoice();
};

void TstChoiceSearch::findsTheChoice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("found");
    QTest::newRow("initial, no choice yet") << u"c"_s << -1 << 0;
    // 财务部 and 仓库 both begin with c. A single initial looks past the current choice, so from 0 it
    // finds 2, and from 2 it wraps to 0.
    QTest::newRow("initial moves past the current") << u"c"_s << 0 << 2;
    QTest::newRow("initial wraps at the end") << u"c"_s << 2 << 0;
    QTest::newRow("only choice of the initial") << u"x"_s << 1 << 1;
    // Several different initials start at the current choice itself: cw still fits 财务部, while ck
    // moves on to 仓库.
    QTest::newRow("initials may stay on the current") << u"cw"_s << 0 << 0;
    QTest::newRow("initials from the current on") << u"ck"_s << 0 << 2;
    QTest::newRow("pinyin initials") << u"bg"_s << -1 << 3;
    QTest::newRow("pinyin initials, longer") << u"bgyp"_s << 3 << 4;
    QTest::newRow("upper-case initials") << u"BGY"_s << 0 << 4;
    QTest::newRow("the characters themselves") << u"办公用"_s << 0 << 4;
    QTest::newRow("code, either case") << u"d2"_s << 0 << 1;
    // No name has the initials bb, so the repeated letter acts as b pressed again: from 3 to 4,
    // then round to 3.
    QTest::newRow("repeated initial steps on") << u"bb"_s << 3 << 4;
    QTest::newRow("repeated initial wraps") << u"bbb"_s << 4 << 3;
    QTest::newRow("nothing starts so") << u"cq"_s << 0 << -1;
    QTest::newRow("no initial of a choice") << u"q"_s << 0 << -1;
    // 务 is the second character of 财务部, and only the beginning of a text counts.
    QTest::newRow("not inside a text") << u"务"_s << -1 << -1;
    QTest::newRow("nothing typed") << QString() << 0 << -1;
}

void TstChoiceSearch::findsTheChoice() {
    QFETCH(QString, typed);
    QFETCH(int, current);
    QFETCH(int, found);
    // Returns both the code and the name of a choice, which is why d2 can find 行政部.
    const auto texts = [](int choice) { return kChoices.at(choice); };
    QCOMPARE(pelx::findChoice(typed, current, int(kChoices.size()), texts), found);
}

QTEST_APPLESS_MAIN(TstChoiceSearch)
#include "tst_choice_search.moc"
