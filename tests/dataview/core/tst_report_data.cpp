// Reports over a data store: grouped-sum queries, computed columns evaluated per
// row, sorting and grouping on a column, the sums of groups and of all rows
// (cells without a value add nothing), the order of a report's lines, the texts
// of band items and the pages a report is cut into, with sums kept on the page
// of their rows.
#include "dataview/core/data_store.h"
#include "dataview/core/pagination.h"
#include "dataview/core/report_data.h"
#include "store_test_database.h"
#include "store_test_views.h"
#include "text/runtime_functions.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;

namespace {

// 费用(编号 key, 类别, 部门, 金额 decimal, 数量 long): 管理 has three departments,
// 制造 one department twice; the 仓库 row has no 金额.
const char* const kRows[] = {
    "('1', '管理', '行政部', 100.10, 1)", "('2', '制造', '车间', 50.00, 2)",
    "('3', '管理', '财务部', 20.20, 3)",  "('4', '管理', '仓库', NULL, 4)",
    "('5', '制造', '车间', 0.05, 5)",     "('6', '管理', '行政部', 0.20, 6)",
};

bool createCosts(test::StoreTestDatabase& db) {
    // varchar as in the register's schema: a server pads char(50) with blanks.
    if (!db.run(u"CREATE TABLE 费用 (编号 varchar(50) PRIMARY KEY, 类别 varchar(50), "
                "部门 varchar(50), 金额 decimal(18,2), 数量 integer)"_s))
        return false;
    for (const char* row : kRows)
        if (!db.run(u"INSERT INTO 费用 VALUES "_s + QString::fromUtf8(row))) return false;
    return true;
}

BandItem sumOf(const QString& column, const QString& format = u"0.00"_s) {
    BandItem item;
    item.kind = BandItemKind::Sum;
    item.column = column;
    item.format = format;
    return item;
}

// 类别 and 部门 with the sum of 金额, grouped by 类别, with subtotals and totals.
ViewDef allocationView() {
    ViewDef v;
    v.name = u"dw_costs"_s;
    v.layout = Layout::Grouped;
    v.table = u"费用"_s;
    v.groupedSums = {{u"类别"_s, u"部门"_s}, {{u"金额"_s, u"合计金额"_s}}};
    v.groupColumn = u"类别"_s;
    v.columns << typedColumn(u"类别"_s, ValueType::Char, 0, 0)
              << typedColumn(u"部门"_s, ValueType::Char, 0, 0)
              << typedColumn(u"合计金额"_s, ValueType::Decimal, 0, 0);
    v.bands.groupHeader = {92, {}};
    v.bands.detail = {92, {}};
    v.bands.groupTrailer = {92, {sumOf(u"合计金额"_s)}};
    v.bands.summary = {92, {sumOf(u"合计金额"_s)}};
    return v;
}

// 金额 and 数量 with a computed column: 金额 × 数量 × the first argument, none
// where 金额 is empty.
ViewDef computedView() {
    ViewDef v;
    v.name = u"dw_computed"_s;
    v.table = u"费用"_s;
    v.arguments = QStringList{u"factor"_s};
    v.columns << typedColumn(u"编号"_s, ValueType::Char, 0, 10)
              << typedColumn(u"金额"_s, ValueType::Decimal, 0, 10)
              << typedColumn(u"product"_s, ValueType::Decimal, 0, 0)
              << typedColumn(u"数量"_s, ValueType::Long, 0, 10);
    v.columns[2].computed = true;
    v.columns[2].format = u"0.00"_s;
    v.columns[2].updatable = false;
    v.updateTable = u"费用"_s;
    v.key = u"编号"_s;
    v.computation = [](QVariantList& row, const QVariantList& arguments) {
        row[2] = row.at(1).isValid() ? QVariant(row.at(1).value<Decimal>().toDouble() *
                                                row.at(3).toInt() * arguments.value(0).toDouble())
                                     : QVariant();
    };
    v.bands.summary = {76, {sumOf(u"product"_s), sumOf(u"金额"_s)}};
    return v;
}

QStringList lineKinds(const ReportData& report) {
    QStringList kinds;
    for (const ReportLine& line : report.lines()) {
        switch (line.band) {
            case BandKind::GroupHeader:
                kinds << u"H:"_s + report.store().getItemString(
                                       report.groups().at(line.group).firstRow, u"类别"_s);
                break;
            case BandKind::Detail:
                kinds << u"D:"_s + report.store().getItemString(line.row, u"部门"_s);
                break;
            case BandKind::GroupTrailer:
                kinds << u"T"_s;
                break;
            case BandKind::Summary:
                kinds << u"S"_s;
                break;
            default:
                kinds << u"?"_s;
        }
    }
    return kinds;
}

}  // namespace

class TstReportData : public QObject {
    Q_OBJECT
private slots:
    void groupedSumsMergeRowsPerGroupPair();
    void groupsHaveOneHeaderTheirRowsAndOneTrailer();
    void emptyTableHasOnlyTheSummary();
    void computedColumnsFollowTheRowAndArguments();
    void missingArgumentFailsTheRetrieval();
    void bandItemTexts();
    void pages_data();
    void pages();
    void linesKeptWithTheNext();
};

void TstReportData::groupedSumsMergeRowsPerGroupPair() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    DataStore store(allocationView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 4);
    // In pinyin order on 类别, then 部门 (guan before zhi, cai before cang before xing;
    // their character codes run the other way); 制造/车间 is one row holding the sum
    // of its two rows.
    QStringList order;
    for (int row = 1; row <= 4; ++row)
        order << store.getItemString(row, u"类别"_s) + u'/' + store.getItemString(row, u"部门"_s);
    QCOMPARE(order,
             (QStringList{u"管理/财务部"_s, u"管理/仓库"_s, u"管理/行政部"_s, u"制造/车间"_s}));
    QCOMPARE(store.getItemString(4, u"合计金额"_s), u"50.05"_s);
}

void TstReportData::groupsHaveOneHeaderTheirRowsAndOneTrailer() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    DataStore store(allocationView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    ReportData report(store);
    QCOMPARE(report.groups().size(), 2);
    const QStringList kinds = lineKinds(report);
    QCOMPARE(kinds, (QStringList{u"H:管理"_s, u"D:财务部"_s, u"D:仓库"_s, u"D:行政部"_s, u"T"_s,
                                 u"H:制造"_s, u"D:车间"_s, u"T"_s, u"S"_s}));
    // The empty cell of 仓库 adds nothing; 行政部's two rows are one.
    const BandItem sum = allocationView().bands.groupTrailer.items.first();
    QCOMPARE(report.itemText(sum, {BandKind::GroupTrailer, 0, 0}), u"120.50"_s);
    QCOMPARE(report.itemText(sum, {BandKind::GroupTrailer, 0, 1}), u"50.05"_s);
    QCOMPARE(report.itemText(sum, {BandKind::Summary, 0, -1}), u"170.55"_s);
}

void TstReportData::emptyTableHasOnlyTheSummary() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    QVERIFY(db.run(u"DELETE FROM 费用"_s));
    DataStore store(allocationView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 0);
    ReportData report(store);
    QCOMPARE(lineKinds(report), QStringList{u"S"_s});
    QCOMPARE(report.itemText(sumOf(u"合计金额"_s), {BandKind::Summary, 0, -1}), u"0.00"_s);
}

void TstReportData::computedColumnsFollowTheRowAndArguments() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    DataStore store(computedView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve({2.0}).valueOr(-1), 6);
    ReportData report(store);
    QCOMPARE(store.displayText(1, 3), u"200.20"_s);  // 100.10 × 1 × 2
    QCOMPARE(store.displayText(4, 3), QString());    // no 金额: no value
    // Unrounded: 0.05 × 5 × 2 = 0.5 and the others add up to 1000.40.
    QCOMPARE(report.sum(u"product"_s), 100.10 * 2 + 50.0 * 4 + 20.20 * 6 + 0.05 * 10 + 0.20 * 12);
    QVERIFY(store.setItemText(4, 2, u"1.50"_s));
    QCOMPARE(store.displayText(4, 3), u"12.00"_s);  // 1.50 × 4 × 2
    QCOMPARE(report.itemText(sumOf(u"金额"_s), {BandKind::Summary, 0, -1}), u"172.05"_s);
    // Only the typed column is a change to write.
    QCOMPARE(store.modifiedCount(), 1);
    QVERIFY(store.update());
    QCOMPARE(store.retrieve({1.0}).valueOr(-1), 6);
    // A server gives a row it has changed in another place: found by its key.
    int changed = 0;
    for (int row = 1; row <= 6; ++row)
        if (store.displayText(row, 1) == u"4"_s) changed = row;
    QCOMPARE(store.displayText(changed, 3), u"6.00"_s);
}

void TstReportData::missingArgumentFailsTheRetrieval() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    DataStore store(computedView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    const Expected<int> retrieved = store.retrieve();
    QVERIFY(!retrieved);
    QCOMPARE(retrieved.error(), u"缺少检索参数“factor”"_s);
}

void TstReportData::bandItemTexts() {
    DataStore store(allocationView());
    ReportData report(store);
    BandItem item;
    item.kind = BandItemKind::PageLine;
    QCOMPARE(report.itemText(item, {BandKind::Footer}, 2, 3), u"Page 2 of 3"_s);
    item.kind = BandItemKind::Today;
    item.format = u"[shortdate]"_s;
    QCOMPARE(report.itemText(item, {BandKind::Header}), today().toString(u"yyyy-MM-dd"_s));
    item.kind = BandItemKind::Text;
    item.text = u"合计："_s;
    QCOMPARE(report.itemText(item, {BandKind::Summary}), u"合计："_s);
}

void TstReportData::pages_data() {
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("body");
    QTest::addColumn<QList<bool>>("keep");
    QTest::addColumn<QList<int>>("starts");
    const QList<bool> none;
    QTest::newRow("no lines") << QList<int>{} << 100 << none << QList<int>{0};
    QTest::newRow("all fit") << QList<int>{20, 20, 20} << 60 << none << QList<int>{0};
    QTest::newRow("one over") << QList<int>{20, 20, 20, 20} << 60 << none << QList<int>{0, 3};
    QTest::newRow("three pages") << QList<int>{30, 30, 30, 30, 30} << 60 << none
                                 << QList<int>{0, 2, 4};
    QTest::newRow("line higher than a page")
        << QList<int>{90, 10} << 60 << none << QList<int>{0, 1};
    QTest::newRow("no room at all") << QList<int>{10, 10} << 0 << none << QList<int>{0, 1};
    // Header, row, row, trailer: the last row goes over with its trailer.
    QTest::newRow("trailer with its row")
        << QList<int>{20, 20, 20, 20} << 60 << QList<bool>{true, false, true, false}
        << QList<int>{0, 2};
    // The header does not stay behind at the foot of a page.
    QTest::newRow("header with its row")
        << QList<int>{20, 20, 20, 20} << 60 << QList<bool>{false, false, true, false}
        << QList<int>{0, 2};
    // Lines kept together go over together, however many.
    QTest::newRow("a chain goes over")
        << QList<int>{20, 20, 20, 20, 20} << 80 << QList<bool>{false, true, true, true, false}
        << QList<int>{0, 1};
    // Kept together from the top of the page: higher than a page, they are cut.
    QTest::newRow("chain from the top") << QList<int>{20, 20, 20, 20} << 60
                                        << QList<bool>{true, true, true, false} << QList<int>{0, 3};
    // A page that begins with lines moved over is filled from them on.
    QTest::newRow("next page too")
        << QList<int>{30, 30, 30, 30, 30, 30} << 60
        << QList<bool>{false, false, false, true, false, false} << QList<int>{0, 2, 3, 5};
}

void TstReportData::pages() {
    QFETCH(QList<int>, heights);
    QFETCH(int, body);
    QFETCH(QList<bool>, keep);
    QFETCH(QList<int>, starts);
    QCOMPARE(paginate(heights, body, keep), starts);
}

void TstReportData::linesKeptWithTheNext() {
    test::StoreTestDatabase db;
    QVERIFY(createCosts(db));
    DataStore store(allocationView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    ReportData report(store);
    // H 管理, D, D, D, T, H 制造, D, T, S: each header with its first row, each
    // group's last row with its trailer, the last trailer with the grand totals.
    QCOMPARE(keptWithNext(report.lines()),
             (QList<bool>{true, false, false, true, false, true, true, true, false}));
    QCOMPARE(keptWithNext({{BandKind::Summary, 0, -1}}), QList<bool>{false});
}

QTEST_GUILESS_MAIN(TstReportData)
#include "tst_report_data.moc"
