/*
 * Checks the running sums behind the totals line of the statistics. Each table row holds a list of
 * assets with their figures, which are added one by one to a fresh DepreciationTotals, and the
 * four sums are then compared with the expected columns. Empty cells count as nothing, and yf is
 * not summed.
 */
#include "depreciation/totals.h"

#include <QtTest>

using pelx::DepreciationFigures;
using pelx::DepreciationTotals;

namespace {

// One row of the statistics as the totals line sees it.
struct Row {
    std::optional<double> originalValue;  // 原值
    DepreciationFigures figures;
};

constexpr std::optional<double> none;

}  // namespace

// Lets a whole list of rows serve as one column of the test table.
Q_DECLARE_METATYPE(QList<Row>)

class TstDepreciationTotals : public QObject {
    Q_OBJECT

private slots:
    void addsTheCellsThatHaveValues_data();
    void addsTheCellsThatHaveValues();
};

void TstDepreciationTotals::addsTheCellsThatHaveValues_data() {
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<double>("originalValue");
    QTest::addColumn<double>("lj");
    QTest::addColumn<double>("by");
    QTest::addColumn<double>("jz");

    QTest::newRow("no rows") << QList<Row>{} << 0.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("only empty cells")
        << QList<Row>{{none, {8, none, none, none}}, {none, {}}} << 0.0 << 0.0 << 0.0 << 0.0;
    // Each column skips its own empty cells: the second row still adds its 12000 but no by or jz.
    // So by = 190 + 95 = 285 and jz = 10290 + 5715 = 16005.
    QTest::newRow("empty cells add nothing") << QList<Row>{{12000, {8, 1520, 190, 10290}},
                                                           {12000, {0, 0, none, none}},
                                                           {none, {8, none, none, none}},
                                                           {6000, {2, 190, 95, 5715}}}
                                             << 30000.0 << 1710.0 << 285.0 << 16005.0;
    // Negative figures are summed with their sign: -190 - 1140 = -1330.
    QTest::newRow("assets not yet in use count as they are")
        << QList<Row>{{12000, {-1, -190, 190, 12000}}, {12000, {-6, -1140, 210, 12930}}} << 24000.0
        << -1330.0 << 400.0 << 24930.0;
    // Rounded to two decimals first, each 0.004 would become 0 and so would the sum; the cells
    // must be added unrounded.
    QTest::newRow("unrounded cells") << QList<Row>{{0.004, {1, 0.004, 0.004, 0.004}},
                                                   {0.004, {1, 0.004, 0.004, 0.004}},
                                                   {0.004, {1, 0.004, 0.004, 0.004}}}
                                     << 0.012 << 0.012 << 0.012 << 0.012;
}

void TstDepreciationTotals::addsTheCellsThatHaveValues() {
    QFETCH(QList<Row>, rows);
    DepreciationTotals totals;
    for (const Row& row : rows) totals.add(row.originalValue, row.figures);
    QTEST(totals.originalValue, "originalValue");
    QTEST(totals.lj, "lj");
    QTEST(totals.by, "by");
    QTEST(totals.jz, "jz");
}

QTEST_GUILESS_MAIN(TstDepreciationTotals)
#include "tst_depreciation_totals.moc"
