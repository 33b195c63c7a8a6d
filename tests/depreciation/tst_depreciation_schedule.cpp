/*
 * Checks the month-by-month schedule of an asset and what is derived from it: the last month with
 * a charge, the month the asset is written off, the totals and the schedule over the useful life.
 * The schedule is held against two references, a recomputation in the test that counts months on
 * its own and the figures the statistics give for a day in the same month. Random registers supply
 * the breadth, while small tables with worked dates cover the boundaries. The totals are checked
 * both per month across assets and per asset across months.
 */
#include "depreciation/schedule.h"
#include "depreciation/schedule_totals.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using pelx::DepreciationFigures;
using pelx::DepreciationInputs;
using pelx::ScheduleMonth;

Q_DECLARE_METATYPE(pelx::DepreciationInputs)

namespace {

const QString straightLine = u"平均年限法"_s;
const QString sumOfYears = u"年数总和法"_s;

// One month of the schedule worked out from the stored columns on their own: the
// months counted as year × 12 + month, the monthly amount, 累计折旧 capped at 原值,
// 本月折旧 by method, the book value.
struct Expected {
    // Empty together with jz when an input is missing or the method would divide by yf = 0.
    std::optional<double> by;
    std::optional<double> jz;
};

Expected recompute(const DepreciationInputs& a, int year, int month) {
    if (!a.startDate.isValid() || !a.usefulLife || !a.originalValue || !a.rate || !a.method ||
        a.method->isEmpty() || *a.usefulLife == 0)
        return {};
    // Counting from year × 12 + month leaves the day out. For a start in March 2020, April 2025
    // gives 24304 - 24243 - 1 = 60.
    const int yf = (year * 12 + month) - (a.startDate.year() * 12 + a.startDate.month()) - 1;
    const double value = *a.originalValue;
    const double monthly = value * (1 - *a.rate) / (*a.usefulLife * 12.0);
    const double lj = std::min(monthly * yf, value);
    double by;
    // This test comes first so that each method charges 0 after the useful life. The straight line
    // comes before the yf == 0 case because it does not divide by yf.
    if (yf > *a.usefulLife * 12)
        by = 0;
    else if (*a.method == straightLine)
        by = monthly;
    else if (yf == 0)
        return {};
    else
        by = monthly - value * (*a.method == sumOfYears ? 0.01 : 0.02) / yf;
    return {by, value - lj - by};
}

// Two empty values match and an empty one never matches a number. The tolerance grows with the
// asset's value, since the rounding error of a difference follows the size of its operands: 1e-3
// for an asset of 1000000.
bool near(const std::optional<double>& actual, const std::optional<double>& expected,
          double scale) {
    if (actual.has_value() != expected.has_value()) return false;
    return !actual || std::abs(*actual - *expected) <=
                          1e-9 * std::max({1.0, std::abs(scale), std::abs(*expected)});
}

QString text(const std::optional<double>& v) {
    return v ? QString::number(*v, 'g', 17) : u"(empty)"_s;
}

// A register of assets of every kind the card allows, some with a cell left empty.
QList<DepreciationInputs> randomRegister(QRandomGenerator& random, int count) {
    const QStringList methods = {straightLine, sumOfYears, u"双倍余额递减法"_s};
    const auto oneIn = [&](int n) { return random.bounded(n) == 0; };
    QList<DepreciationInputs> assets;
    for (int i = 0; i < count; ++i) {
        const QDate month(2000 + random.bounded(30), 1 + random.bounded(12), 1);
        // The value starts at 0.01 and the rate stays at 0.20 or below, so an asset with all its
        // inputs is written off some day. The month-by-month test relies on this when it demands a
        // fully depreciated month; a value of 0 or a rate of 1 would have none.
        DepreciationInputs a{month.addDays(random.bounded(month.daysInMonth())),
                             oneIn(30) ? 0 : 1 + random.bounded(12),
                             random.bounded(1, 100000000) / 100.0, random.bounded(0, 21) / 100.0,
                             methods[random.bounded(3)]};
        if (oneIn(40)) a.startDate = QDate();
        if (oneIn(40)) a.originalValue.reset();
        if (oneIn(40)) a.method.reset();
        assets << a;
    }
    return assets;
}

}  // namespace

class TstDepreciationSchedule : public QObject {
    Q_OBJECT

private slots:
    void agreesWithARecomputationMonthByMonth();
    void lastAndFullyDepreciatedMonths_data();
    void lastAndFullyDepreciatedMonths();
    void periodOfMonths_data();
    void periodOfMonths();
    void totalsPerMonthAndPerAsset();
    void usefulLifeRunsFromTheMonthOfUseToTheLastCharge();
};

// Every month of a period that starts before the asset is in use and ends long
// after its useful life, against the formulas worked out on their own and against
// the statistics' figures for some day of that month.
void TstDepreciationSchedule::agreesWithARecomputationMonthByMonth() {
    // One generator supplies the register and later the days within the months, so both repeat
    // from run to run.
    QRandomGenerator random(20240901);
    const QList<DepreciationInputs> assets = randomRegister(random, 300);
    // Assets start from January 2000 to December 2029 and last 12 years at most, so the latest
    // last charge falls in January 2042, inside the period.
    const QDate from(1999, 7, 20);
    const QDate to(2045, 2, 3);
    int compared = 0;
    for (qsizetype n = 0; n < assets.size(); ++n) {
        const DepreciationInputs& a = assets[n];
        const std::vector<ScheduleMonth> schedule = pelx::depreciationSchedule(a, from, to);
        // Both end months count in full whatever their day: 46 × 12 + 2 - 7 + 1 = 548.
        QCOMPARE(int(schedule.size()), (2045 - 1999) * 12 + 2 - 7 + 1);
        for (size_t i = 0; i < schedule.size(); ++i) {
            const ScheduleMonth& m = schedule[i];
            // The 6 stands for the months of 1999 before July: i = 0 gives July 1999, and i = 6
            // gives 12 / 12 = 1 and 12 % 12 = 0, January 2000.
            const int year = 1999 + int((6 + i) / 12);
            const int month = 1 + int((6 + i) % 12);
            QCOMPARE(m.month, QDate(year, month, 1));
            const Expected expected = recompute(a, year, month);
            const double scale = a.originalValue.value_or(1.0);
            QVERIFY2(
                near(m.figures.by, expected.by, scale) && near(m.figures.jz, expected.jz, scale),
                qPrintable(u"asset %1, %2: by %3 jz %4, expected %5 %6"_s.arg(n).arg(
                    m.month.toString(u"yyyy-MM"_s), text(m.figures.by), text(m.figures.jz),
                    text(expected.by), text(expected.jz))));

            // The statistics accept any day, so a random one shows that the schedule's first of
            // the month stands for the whole month.
            const QDate rq = m.month.addDays(random.bounded(m.month.daysInMonth()));
            const DepreciationFigures statistics = pelx::depreciationFigures(a, rq);
            // Compares optionals, for which QCOMPARE uses plain equality and not its fuzzy
            // comparison of doubles; schedule and statistics must agree to the last bit.
            QCOMPARE(m.figures.by, statistics.by);
            QCOMPARE(m.figures.jz, statistics.jz);
            QCOMPARE(m.figures.lj, statistics.lj);
            QCOMPARE(m.figures.yf, statistics.yf);
            ++compared;
        }

        // The last charge: yf = 使用年限 × 12, after which every month charges 0;
        // fully depreciated: the first month after it whose book value is 0, and
        // every later one is 0 too.
        const std::optional<QDate> last = pelx::lastDepreciationMonth(a);
        const std::optional<QDate> full = pelx::fullyDepreciatedMonth(a);
        // Two months are tried because one of them may have yf = 0, where some methods give no
        // charge. An asset from December 2019 has yf = 0 in January 2020 but 12 in January 2021.
        const bool charges =
            recompute(a, 2020, 1).by.has_value() || recompute(a, 2021, 1).by.has_value();
        // An empty optional compares as less than 0, so a missing useful life makes the right side
        // false.
        QCOMPARE(last.has_value(), charges && a.usefulLife > 0);
        // Without a last charge there must be no write-off month either, and the checks below
        // would read empty optionals.
        if (!last) {
            QVERIFY(!full);
            continue;
        }
        QCOMPARE(pelx::depreciationFigures(a, *last).yf, *a.usefulLife * 12.0);
        QVERIFY(full);
        QVERIFY(*full > *last);
        const QDate before = full->addMonths(-1);
        // Shows that full is the first such month: the one before it still has a book value, or is
        // the last charge itself, where by can push jz below zero.
        QVERIFY(before == *last || pelx::depreciationFigures(a, before).jz != 0.0);
        // Two years of later months must stay at 0, so the book value does not come back once it
        // is gone.
        for (int k = 0; k < 24; ++k) {
            const QDate later = full->addMonths(k);
            QCOMPARE(recompute(a, later.year(), later.month()).by, 0.0);
            QCOMPARE(pelx::depreciationFigures(a, later).jz, 0.0);
        }
    }
    QVERIFY(compared > 100000);
}

void TstDepreciationSchedule::lastAndFullyDepreciatedMonths_data() {
    QTest::addColumn<DepreciationInputs>("asset");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("full");

    const QDate start(2020, 3, 15);
    // 12000 over 5 years at 5 %: 190 a month; yf = 60 in April 2025; 190 × 64 is
    // the first multiple past 12000 (yf = 64 in August 2025).
    QTest::newRow("straight line") << DepreciationInputs{start, 5, 12000.0, 0.05, straightLine}
                                   << QDate(2025, 4, 1) << QDate(2025, 8, 1);
    // The same dates as the straight line, because the method changes by but not lj, and lj
    // decides when the value is used up.
    QTest::newRow("sum of years") << DepreciationInputs{start, 5, 12000.0, 0.05, sumOfYears}
                                  << QDate(2025, 4, 1) << QDate(2025, 8, 1);
    // No residual: 200 a month reaches 12000 at yf = 60, the last charge, which
    // leaves -200; the next month reads 0.
    QTest::newRow("no residual") << DepreciationInputs{start, 5, 12000.0, 0.0, straightLine}
                                 << QDate(2025, 4, 1) << QDate(2025, 5, 1);
    // 1200 × 0.5 / 12 is 50 a month. yf = 12 falls in April 2021, and 24 × 50 reaches 1200 in
    // April 2022, a year after the last charge.
    QTest::newRow("day of use ignored")
        << DepreciationInputs{QDate(2020, 3, 31), 1, 1200.0, 0.5, straightLine} << QDate(2021, 4, 1)
        << QDate(2022, 4, 1);
    QTest::newRow("no method") << DepreciationInputs{start, 5, 12000.0, 0.05, std::nullopt}
                               << QDate() << QDate();
    QTest::newRow("no useful life")
        << DepreciationInputs{start, 0, 12000.0, 0.05, straightLine} << QDate() << QDate();
    QTest::newRow("no start") << DepreciationInputs{QDate(), 5, 12000.0, 0.05, straightLine}
                              << QDate() << QDate();
    // A residual of 100 % charges nothing and never writes the asset off.
    QTest::newRow("all residual") << DepreciationInputs{start, 5, 12000.0, 1.0, straightLine}
                                  << QDate(2025, 4, 1) << QDate();
    // The monthly amount is 0, yet the useful life still has a last month. With no value to lose,
    // no write-off month is reported.
    QTest::newRow("nothing to write off")
        << DepreciationInputs{start, 5, 0.0, 0.05, straightLine} << QDate(2025, 4, 1) << QDate();
}

void TstDepreciationSchedule::lastAndFullyDepreciatedMonths() {
    QFETCH(DepreciationInputs, asset);
    QFETCH(QDate, last);
    QFETCH(QDate, full);
    // An absent month becomes a null QDate, which is how the table writes "none".
    QCOMPARE(pelx::lastDepreciationMonth(asset).value_or(QDate()), last);
    QCOMPARE(pelx::fullyDepreciatedMonth(asset).value_or(QDate()), full);
}

void TstDepreciationSchedule::periodOfMonths_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("months");

    // The day of from is later than the day of to, but both lie in May, so the period is one month
    // and not empty.
    QTest::newRow("one month") << QDate(2024, 5, 31) << QDate(2024, 5, 1) << 1;
    QTest::newRow("across a year") << QDate(2024, 11, 30) << QDate(2025, 2, 1) << 4;
    // One day apart but in the wrong order of months: the count is 0, not negative.
    QTest::newRow("from after to") << QDate(2024, 6, 1) << QDate(2024, 5, 31) << 0;
    QTest::newRow("no from") << QDate() << QDate(2024, 5, 31) << 0;
}

void TstDepreciationSchedule::periodOfMonths() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, months);
    QCOMPARE(pelx::monthsFromTo(from, to), months);
    const DepreciationInputs asset{QDate(2020, 1, 1), 5, 6000.0, 0.0, straightLine};
    const std::vector<ScheduleMonth> schedule = pelx::depreciationSchedule(asset, from, to);
    QCOMPARE(int(schedule.size()), months);
    // front() and back() need at least one element, and the rows with 0 months give an empty
    // schedule.
    if (months > 0) QCOMPARE(schedule.front().month, pelx::monthOf(from));
    if (months > 0) QCOMPARE(schedule.back().month, pelx::monthOf(to));
}

void TstDepreciationSchedule::totalsPerMonthAndPerAsset() {
    QRandomGenerator random(7);
    const QList<DepreciationInputs> assets = randomRegister(random, 200);
    const QDate from(2024, 1, 1);
    const QDate to(2031, 12, 1);
    const int months = pelx::monthsFromTo(from, to);
    // Sized for the 96 months of the period. Each schedule added below covers the same from and
    // to, so index i means the same month for each asset.
    pelx::ScheduleTotals totals(months);
    double all = 0.0;
    for (const DepreciationInputs& a : assets) {
        const std::vector<ScheduleMonth> schedule = pelx::depreciationSchedule(a, from, to);
        totals.add(a.originalValue, schedule);
        double perAsset = 0.0;
        // Empty charges count as 0, so an asset without a method adds nothing to the total.
        for (int i = 0; i < months; ++i)
            perAsset += pelx::depreciationFigures(a, from.addMonths(i)).by.value_or(0.0);
        QCOMPARE(pelx::periodDepreciation(schedule), perAsset);
        all += perAsset;
    }
    QCOMPARE(int(totals.months().size()), months);
    for (int i = 0; i < months; ++i) {
        // The statistics total for the tenth of month i, added in the same order of assets as the
        // schedule totals above.
        pelx::DepreciationTotals statistics;
        for (const DepreciationInputs& a : assets)
            statistics.add(a.originalValue,
                           pelx::depreciationFigures(a, from.addMonths(i).addDays(9)));
        const pelx::DepreciationTotals& month = totals.months()[size_t(i)];
        QCOMPARE(month.originalValue, statistics.originalValue);
        QCOMPARE(month.by, statistics.by);
        QCOMPARE(month.jz, statistics.jz);
        QCOMPARE(month.lj, statistics.lj);
    }
    // The sum here runs asset by asset, and adding many doubles in another order rounds
    // differently, hence a relative tolerance.
    QVERIFY(std::abs(totals.depreciation() - all) <= 1e-6 * std::max(1.0, std::abs(all)));
}

void TstDepreciationSchedule::usefulLifeRunsFromTheMonthOfUseToTheLastCharge() {
    const DepreciationInputs asset{QDate(2020, 3, 15), 5, 12000.0, 0.05, straightLine};
    const std::vector<ScheduleMonth> life = pelx::usefulLifeSchedule(asset);
    QCOMPARE(int(life.size()), 62);  // yf from -1 to 60
    QCOMPARE(life.front().month, QDate(2020, 3, 1));
    // In the month of use lj is -190, which offsets the charge of 190 and leaves the full 12000.
    QCOMPARE(life.front().figures.jz, 12000.0);
    QCOMPARE(life.back().month, QDate(2025, 4, 1));
    QCOMPARE(*life.back().figures.by, 190.0);
    // 60 × 190 = 11400 leaves the residual 600, and jz takes the month's charge off once more:
    // 410.
    QVERIFY(std::abs(*life.back().figures.jz - (600.0 - 190.0)) < 1e-6);
    // Without a start date there is no month to begin with, so the schedule has no rows.
    QVERIFY(pelx::usefulLifeSchedule({QDate(), 5, 12000.0, 0.05, straightLine}).empty());
}

// Runs without any application object; dates and arithmetic need none.
QTEST_APPLESS_MAIN(TstDepreciationSchedule)
#include "tst_depreciation_schedule.moc"
