/*
 * Runs changeDescription over a table of stored log texts and compares the readable line it makes
 * from a JSON list of column changes, or the unchanged text where there is no such list.
 */
#include "model/change_description.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// A change log entry's 内容 as the log window shows it beside the stored text.
class TstChangeDescription : public QObject {
    Q_OBJECT
private slots:
    void readsAsTheChange_data();
    void readsAsTheChange();
};

void TstChangeDescription::readsAsTheChange_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    QTest::newRow("changed columns")
        << uR"([{"列":"名称","原值":"旧","新值":"新"},{"列":"原值","原值":"100.00","新值":"200.00"}])"_s
        << u"名称：旧 → 新；原值：100.00 → 200.00"_s;
    QTest::newRow("emptied and filled")
        << uR"([{"列":"备注","原值":"借","新值":null},{"列":"规格型号","原值":null,"新值":"X1"}])"_s
        << u"备注：借 → （空）；规格型号：（空） → X1"_s;
    QTest::newRow("added") << uR"([{"列":"编号","新值":"A1"},{"列":"名称","新值":null}])"_s
                           << u"编号：A1；名称：（空）"_s;
    QTest::newRow("deleted") << uR"([{"列":"编号","原值":"A1"}])"_s << u"编号：A1"_s;
    QTest::newRow("a password") << uR"([{"列":"密码","新值":"已修改"}])"_s << u"密码：已修改"_s;
    QTest::newRow("no column") << u"[]"_s << u""_s;
    // From here on the input is no list of objects, so it must come back exactly as stored instead
    // of being lost.
    QTest::newRow("no list") << u"{\"列\":\"名称\"}"_s << u"{\"列\":\"名称\"}"_s;
    QTest::newRow("no JSON") << u"名称由旧改为新"_s << u"名称由旧改为新"_s;
    QTest::newRow("a list of texts") << uR"(["名称"])"_s << uR"(["名称"])"_s;
}

void TstChangeDescription::readsAsTheChange() {
    QFETCH(QString, content);
    QFETCH(QString, shown);
    QCOMPARE(pelx::changeDescription(content), shown);
}

QTEST_GUILESS_MAIN(TstChangeDescription)
#include "tst_change_description.moc"
