/*
 * Checks how a chart picks the marks on its axes: round steps for figures, evenly spaced months
 * for dates. The data functions supply spans with their expected results, and Qt Test runs the
 * function of the same name once for each row. Figures are checked against exact bounds and then
 * against general rules on coverage, tick count and step. Rows share no state, and the tests run
 * without a GUI application.
 */
#include "windows/charts/chart_scale.h"

#include <QTest>
#include <QtMath>

using namespace pelx;

namespace {

bool isRoundStep(double step) {
    // The small addend keeps a power of ten whose logarithm lands just under a whole number from
    // getting a mantissa of 10. For 50000 the logarithm is about 4.699, the floor 4 and the
    // mantissa 5. The step must be above zero.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return qFuzzyCompare(mantissa, 1.0) || qFuzzyCompare(mantissa, 2.0) ||
           qFuzzyCompare(mantissa, 5.0);
}

bool isMultiple(double value, double step) {
    // A quotient such as 0.6 / 0.2 need not come out whole in binary, hence the tolerance.
    const double ratio = value / step;
    return qAbs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

class TestChartScale : public QObject {
    Q_OBJECT

private slots:
    void valueScaleCoversTheFiguresOnRoundTicks_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("scaleLow");
        QTest::addColumn<double>("scaleHigh");
        QTest::addColumn<int>("decimals");
        QTest::newRow("book value") << 0.0 << 213577.0 << 0.0 << 250000.0 << 0;
        QTest::newRow("negative month") << -387.0 << 3705.0 << -1000.0 << 4000.0 << 0;
        QTest::newRow("all below zero") << -95.5 << -3.2 << -100.0 << 0.0 << 0;
        QTest::newRow("on a tick") << 0.0 << 200000.0 << 0.0 << 200000.0 << 0;
        QTest::newRow("small") << 0.0 << 1.0 << 0.0 << 1.0 << 1;
        // Equal ends still need a span, or the step would be zero.
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 1.0 << 1;
    }
    void valueScaleCoversTheFiguresOnRoundTicks() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, scaleLow);
        QFETCH(double, scaleHigh);
        QFETCH(int, decimals);
        const ValueScale scale = valueScale(low, high, 6);
        QCOMPARE(scale.low, scaleLow);
        QCOMPARE(scale.high, scaleHigh);
        QCOMPARE(scale.decimals, decimals);
        QVERIFY(scale.low <= low && scale.high >= high);
        QVERIFY(scale.ticks >= 2 && scale.ticks <= 6);
        QVERIFY(isRoundStep(scale.step));
        QVERIFY(isMultiple(scale.low, scale.step));
        // Six ticks enclose five steps: 0 + 50000 * 5 = 250000.
        QCOMPARE(scale.low + scale.step * (scale.ticks - 1), scale.high);
    }

    void monthTicksAreEvenlySteppedFirstsInTheSpan_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("stepMonths");
        QTest::addColumn<QDate>("firstTick");
        // Steps of 24 months give 2024, 2026, 2028, 2030 and 2032, just the five allowed; 12 would
        // give ten.
        QTest::newRow("ten years")
            << QDate(2023, 3, 1) << QDate(2033, 2, 1) << 24 << QDate(2024, 1, 1);
        QTest::newRow("five years")
            << QDate(2025, 3, 1) << QDate(2030, 3, 1) << 12 << QDate(2026, 1, 1);
        QTest::newRow("one year") << QDate(2025, 1, 1) << QDate(2025, 12, 1) << 3
                                  << QDate(2025, 1, 1);
        QTest::newRow("forty years")
            << QDate(2001, 7, 1) << QDate(2041, 6, 1) << 120 << QDate(2010, 1, 1);
    }
    void monthTicksAreEvenlySteppedFirstsInTheSpan() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, stepMonths);
        QFETCH(QDate, firstTick);
        const MonthTicks ticks = monthTicks(first, last, 5);
        QCOMPARE(ticks.stepMonths, stepMonths);
        QVERIFY(!ticks.months.empty() && ticks.months.size() <= 5);
        QCOMPARE(ticks.months.front(), firstTick);
        QVERIFY(ticks.months.back() <= last);
        // Together with the first tick, the even spacing fixes where the later ones fall.
        for (std::size_t i = 1; i < ticks.months.size(); ++i)
            QCOMPARE(ticks.months[i - 1].addMonths(stepMonths), ticks.months[i]);
    }
};

QTEST_GUILESS_MAIN(TestChartScale)
#include "tst_chart_scale.moc"
