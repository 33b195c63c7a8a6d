// describe() and modify() of a data store: the column list in definition order
// (hidden columns included), tags, type texts, labels, the column count and the
// per-column protect attribute that the maintenance windows switch.
#include "dataview/core/data_store.h"
#include "store_test_views.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

// One column of each type, with what the requests need to tell apart: tags on the first two only,
// a label of its own on the second only, and a hidden sixth column. No width is set for the text
// columns.
ViewDef userView() {
    ViewDef v;
    v.name = u"dw_yhx"_s;
    v.table = v.updateTable = u"用户管理"_s;
    v.key = u"编号"_s;
    v.columns << typedColumn(u"编号"_s, ValueType::Char, 0, 10)
              << typedColumn(u"用户名"_s, ValueType::Char, 0, 20)
              << typedColumn(u"年限"_s, ValueType::Long, 0, 30)
              << typedColumn(u"原值"_s, ValueType::Decimal, 0, 40)
              << typedColumn(u"日期"_s, ValueType::Date, 0, 50)
              << typedColumn(u"内码"_s, ValueType::Long, 0, 0);
    // The two tags differ in letter case, so a tag that came back with its case changed would be
    // noticed.
    v.columns[0].tag = u"y"_s;
    v.columns[1].tag = u"Yes"_s;
    v.columns[1].label = u"用户名称"_s;
    v.columns[5].visible = false;
    return v;
}

}  // namespace

class TstStoreDescribe : public QObject {
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
    void charWidthInTypeText();
    void modifyProtect();
    void modifyRefused_data();
    void modifyRefused();
    void editable();
};

// The answer "!" stands for a request that cannot be met. It differs from an empty answer, which
// is a valid one: 年限 exists and merely has no tag.
void TstStoreDescribe::describe_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");

    QTest::newRow("#1.Name") << u"#1.Name"_s << u"编号"_s;
    QTest::newRow("#2.name") << u"#2.name"_s << u"用户名"_s;
    // Hidden columns keep their number: #6 is 内码, and the first number past the end is 7.
    QTest::newRow("hidden column by number") << u"#6.Name"_s << u"内码"_s;
    QTest::newRow("#0") << u"#0.Name"_s << u"!"_s;
    QTest::newRow("past the last") << u"#7.Name"_s << u"!"_s;
    QTest::newRow("# not a number") << u"#a.Name"_s << u"!"_s;
    QTest::newRow("tag") << u"编号.Tag"_s << u"y"_s;
    // Attribute names are matched in any case, while the tag itself comes back as written.
    QTest::newRow("tag case") << u"用户名.TAG"_s << u"Yes"_s;
    QTest::newRow("no tag") << u"年限.Tag"_s << QString();
    QTest::newRow("tag by number") << u"#2.Tag"_s << u"Yes"_s;
    // The view sets no width for this column, so 50 is the width it has by default;
    // charWidthInTypeText() covers a width that is set.
    QTest::newRow("char type") << u"编号.Coltype"_s << u"char(50)"_s;
    QTest::newRow("long type") << u"年限.coltype"_s << u"long"_s;
    QTest::newRow("decimal type") << u"原值.ColType"_s << u"decimal(2)"_s;
    QTest::newRow("date type") << u"日期.Coltype"_s << u"date"_s;
    // A name followed by _t means the column's label. Only 用户名 was given one; the next two
    // requests fall back on the column name.
    QTest::newRow("label") << u"用户名_t.text"_s << u"用户名称"_s;
    QTest::newRow("label case") << u"编号_t.Text"_s << u"编号"_s;
    QTest::newRow("label of hidden") << u"内码_t.text"_s << u"内码"_s;
    QTest::newRow("label of no column") << u"无此列_t.text"_s << u"!"_s;
    // A label answers for its text alone: the column 编号 has a tag, but asking its label for one
    // fails.
    QTest::newRow("label other attribute") << u"编号_t.Tag"_s << u"!"_s;
    QTest::newRow("count") << u"DataView.Column.Count"_s << u"6"_s;
    QTest::newRow("count case") << u"dataview.column.count"_s << u"6"_s;
    QTest::newRow("protect") << u"编号.Protect"_s << u"0"_s;
    QTest::newRow("unknown column") << u"无此列.Tag"_s << u"!"_s;
    // Unlike attributes, column names are taken literally, so the blank before the dot makes it
    // another, unknown name.
    QTest::newRow("column name is exact") << u"编号 .Tag"_s << u"!"_s;
    QTest::newRow("unknown attribute") << u"编号.Colour"_s << u"!"_s;
    QTest::newRow("no attribute") << u"编号"_s << u"!"_s;
    QTest::newRow("empty") << QString() << u"!"_s;
}

void TstStoreDescribe::describe() {
    QFETCH(QString, request);
    QFETCH(QString, answer);
    const DataStore store(userView());
    QCOMPARE(store.describe(request), answer);
}

// The width is changed in a copy of the view before the store is built from it.
void TstStoreDescribe::charWidthInTypeText() {
    ViewDef v = userView();
    v.columns[1].charWidth = 20;
    QCOMPARE(DataStore(v).describe(u"用户名.Coltype"_s), u"char(20)"_s);
}

void TstStoreDescribe::modifyProtect() {
    DataStore store(userView());
    QSignalSpy changed(&store, &DataStore::protectChanged);
    QVERIFY(store.modify(u"用户名.protect=1"_s));
    QCOMPARE(store.describe(u"用户名.Protect"_s), u"1"_s);
    QCOMPARE(store.describe(u"编号.Protect"_s), u"0"_s);
    QVERIFY(store.isProtected(2));
    // The signal names the column by its number, counted from 1.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toInt(), 2);

    // Setting the value it already has succeeds but gives no signal, so the count stays at 1.
    QVERIFY(store.modify(u"用户名.protect=1"_s));
    QCOMPARE(changed.count(), 1);
    // A hidden column can be protected as well. This change and the lifting below bring the
    // signals to 3.
    QVERIFY(store.modify(u"内码.Protect=1"_s));
    QVERIFY(store.isProtected(6));
    QVERIFY(store.modify(u"用户名.PROTECT=0"_s));
    QVERIFY(!store.isProtected(2));
    QCOMPARE(changed.count(), 3);
}

void TstStoreDescribe::modifyRefused_data() {
    QTest::addColumn<QString>("request");
    QTest::newRow("unknown column") << u"无此列.protect=1"_s;
    QTest::newRow("other attribute") << u"编号.visible=0"_s;
    // Both the attribute and the column are known here; the value alone, neither 0 nor 1, makes
    // the request fail.
    QTest::newRow("other value") << u"编号.protect=x"_s;
    QTest::newRow("no value") << u"编号.protect"_s;
    QTest::newRow("empty") << QString();
}

void TstStoreDescribe::modifyRefused() {
    QFETCH(QString, request);
    DataStore store(userView());
    QSignalSpy changed(&store, &DataStore::protectChanged);
    QVERIFY(!store.modify(request));
    QCOMPARE(changed.count(), 0);
    // A refused request must leave no trace: besides the missing signal, each column is still
    // unprotected, as in a new store.
    for (int c = 1; c <= store.columnCount(); ++c) QVERIFY(!store.isProtected(c));
}

void TstStoreDescribe::editable() {
    DataStore store(userView());
    QVERIFY(store.isEditable(1));
    QVERIFY(!store.isEditable(6));  // hidden, tab order 0
    // Protection alone takes away the editing of column 1, which was editable just before; column
    // 2 is not affected.
    QVERIFY(store.modify(u"编号.protect=1"_s));
    QVERIFY(!store.isEditable(1));
    QVERIFY(store.isEditable(2));
    // Numbers outside 1 to 6 are answered with false, so a caller may ask without checking the
    // range first.
    QVERIFY(!store.isEditable(0));
    QVERIFY(!store.isEditable(7));
}

QTEST_GUILESS_MAIN(TstStoreDescribe)
#include "tst_store_describe.moc"
