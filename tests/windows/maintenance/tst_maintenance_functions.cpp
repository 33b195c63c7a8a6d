/*
 * Runs the column protection switch and the required-column check on data views built in memory,
 * with the rows filled in by the tests themselves. Small builders make a view definition from a
 * list of columns. For the required-column check, each data row pairs a view and its values with
 * the expected messages, and a helper loads them into a new control and hands back what the check
 * returned and showed. The protection tests call the switch on a control directly and read the
 * effect back through its properties, its store and its current row and column.
 */
#include "dataview/widgets/data_view_control.h"
#include "support/scripted_message_boxes.h"
#include "windows/maintenance/column_protection.h"
#include "windows/maintenance/required_columns.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

// The label differs from the name, 编号 giving 编号标签, so an expected message can only match if the
// check quotes the label.
ColumnDef column(const QString& name, ValueType type, const QString& tag = {}) {
    ColumnDef c;
    c.name = name;
    c.label = name + u"标签"_s;
    c.type = type;
    c.tag = tag;
    c.tabOrder = 10;
    return c;
}

// A view that reads no table: the test gives it its rows.
ViewDef viewOf(QList<ColumnDef> columns) {
    ViewDef v;
    v.name = u"dw_test"_s;
    v.retrieves = false;
    v.columns = std::move(columns);
    return v;
}

// Rows of values by column name; an absent name stays NULL.
using Rows = QList<QVariantMap>;

// Holds copies of the outcome, since the control and the message boxes end with check().
struct Checked {
    bool result;
    QStringList messages;
};

// The message boxes are declared before the control because it is given their address and must be
// destroyed first. A value the control refuses only logs a warning, and the check still runs.
Checked check(const ViewDef& view, const Rows& rows) {
    test::ScriptedMessageBoxes messages;
    DataViewControl dw(view, {{}, &messages});
    for (const QVariantMap& values : rows) {
        const int row = dw.insertrow(0);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (dw.setitem(row, it.key(), it.value()) != 1) qWarning("value refused");
    }
    const bool result = f_checkcolumns(dw, messages);
    return {result, messages.texts()};
}

// The texts are compared whole, so the spacing and the line breaks count as much as the row and
// the label.
QString missing(int row, const QString& label) {
    return u"第%1行,   项目“%2”  \r\n\r\n没有输入数据,不能保存!"_s.arg(row).arg(label);
}

}  // namespace

// Test data travels in QVariant, which needs both types declared as metatypes, and the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(ViewDef)
Q_DECLARE_METATYPE(Rows)

// The column protection toggle and the required-column check over a data view.
class TstMaintenanceFunctions : public QObject {
    Q_OBJECT
private slots:
    void protectSwitchesEveryColumn();
    void protectKeepsRowsAndSelection();
    void requiredColumns_data();
    void requiredColumns();
};

void TstMaintenanceFunctions::protectSwitchesEveryColumn() {
    // An invisible column has to follow the switch too, so its flag is read along with the visible
    // one.
    ColumnDef hidden = column(u"序号"_s, ValueType::Long);
    hidden.visible = false;
    DataViewControl dw(viewOf({column(u"名称"_s, ValueType::Char), hidden}), {});
    const auto protects = [&dw] {
        return dw.describe(u"名称.Protect"_s) + dw.describe(u"序号.Protect"_s);
    };
    dw.insertrow(0);
    uf_set_protect(dw, 1);
    QCOMPARE(protects(), u"11"_s);
    // Repeating 1 must leave the columns protected: the argument sets a state and does not flip
    // it. Below, 2 lifts the protection and 0 on the open view changes nothing.
    uf_set_protect(dw, 1);
    QCOMPARE(protects(), u"11"_s);
    // a row added afterwards is as read-only as the others
    dw.insertrow(0);
    QVERIFY(!dw.store().isEditable(2));
    QCOMPARE(dw.setcolumn(1), -1);
    uf_set_protect(dw, 2);
    QCOMPARE(protects(), u"00"_s);
    uf_set_protect(dw, 0);
    QCOMPARE(protects(), u"00"_s);
    QCOMPARE(dw.setcolumn(1), 1);
}

void TstMaintenanceFunctions::protectKeepsRowsAndSelection() {
    DataViewControl dw(viewOf({column(u"名称"_s, ValueType::Char)}), {});
    for (int i = 0; i < 3; ++i) dw.insertrow(0);
    dw.setitem(2, u"名称"_s, u"乙"_s);
    // Row 2 is current and row 3 selected, so a switch that mixed up the two or reset either would
    // show.
    dw.setrow(2);
    dw.selectrow(3, true);
    uf_set_protect(dw, 1);
    QCOMPARE(dw.getrow(), 2);
    QCOMPARE(dw.getcolumn(), 1);
    QVERIFY(dw.isselected(3) && !dw.isselected(2));
    QCOMPARE(dw.getitemstring(2, u"名称"_s), u"乙"_s);
}

void TstMaintenanceFunctions::requiredColumns_data() {
    QTest::addColumn<ViewDef>("view");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("messages");

    const ViewDef account =
        viewOf({column(u"编号"_s, ValueType::Char, u"y"_s),
                column(u"用户名"_s, ValueType::Char, u"y"_s), column(u"密码"_s, ValueType::Char)});
    const QVariantMap full = {{u"编号"_s, u"01"_s}, {u"用户名"_s, u"张三"_s}};
    QTest::newRow("no rows") << account << Rows{} << QStringList();
    QTest::newRow("filled, optional empty") << account << Rows{full, full} << QStringList();
    QTest::newRow("first column empty") << account << Rows{full, full, {{u"用户名"_s, u"李四"_s}}}
                                        << QStringList{missing(3, u"编号标签"_s)};
    QTest::newRow("second column blanks")
        << account << Rows{{{u"编号"_s, u"01"_s}, {u"用户名"_s, u"   "_s}}}
        << QStringList{missing(1, u"用户名标签"_s)};
    // rows 2 and 5 empty in the first required column, row 1 in the second
    const QVariantMap noName = {{u"编号"_s, u"01"_s}};
    const QVariantMap noCode = {{u"用户名"_s, u"某"_s}};
    // The search goes column by column, not row by row. Row 1 lacks 用户名, but 编号 comes first and
    // its lowest gap is row 2, so only that one is reported and row 5 goes unmentioned.
    QTest::newRow("first column, lowest row") << account << Rows{noName, noCode, full, full, noCode}
                                              << QStringList{missing(2, u"编号标签"_s)};
    QTest::newRow("untagged, all empty")
        << viewOf({column(u"名称"_s, ValueType::Char), column(u"数量"_s, ValueType::Long)})
        << Rows{{}, {}} << QStringList();

    // The mark counts in upper case and inside a longer tag, as in key, while x leaves the column
    // optional.
    for (const QString& tag : {u"Y"_s, u"yes"_s, u"key"_s})
        QTest::newRow(qPrintable(u"tag "_s + tag))
            << viewOf({column(u"名称"_s, ValueType::Char, tag)}) << Rows{{}}
            << QStringList{missing(1, u"名称标签"_s)};
    QTest::newRow("tag x") << viewOf({column(u"名称"_s, ValueType::Char, u"x"_s)}) << Rows{{}}
                           << QStringList();

    const ViewDef typed = viewOf({column(u"数量"_s, ValueType::Long, u"y"_s),
                                  column(u"金额"_s, ValueType::Decimal, u"y"_s),
                                  column(u"日期"_s, ValueType::Date, u"y"_s)});
    // Zero is a value like any other; only a missing one fails. Removing a key from this map
    // leaves that cell NULL, because check() sets just the keys present.
    const QVariantMap zeros = {{u"数量"_s, 0},
                               {u"金额"_s, QVariant::fromValue(Decimal{0})},
                               {u"日期"_s, QDate(2026, 1, 1)}};
    QTest::newRow("zero and a date pass") << typed << Rows{zeros} << QStringList();
    QVariantMap noAmount = zeros;
    noAmount.remove(u"金额"_s);
    QTest::newRow("null number fails")
        << typed << Rows{zeros, noAmount} << QStringList{missing(2, u"金额标签"_s)};
    QVariantMap noDate = zeros;
    noDate.remove(u"日期"_s);
    QTest::newRow("null date fails")
        << typed << Rows{noDate} << QStringList{missing(1, u"日期标签"_s)};
}

void TstMaintenanceFunctions::requiredColumns() {
    QFETCH(ViewDef, view);
    QFETCH(Rows, rows);
    QFETCH(QStringList, messages);
    const Checked checked = check(view, rows);
    QCOMPARE(checked.messages, messages);
    // The check returns true exactly when it showed nothing.
    QCOMPARE(checked.result, messages.isEmpty());
}

QTEST_MAIN(TstMaintenanceFunctions)
#include "tst_maintenance_functions.moc"
