/*
 * Checks pelx::depreciationFigures, which turns one asset and a statistics date into four optional
 * figures, in two ways. A table of hand-worked rows pins down the edge cases, and 400 generated
 * assets are compared with a second calculation written out in the test. Both paths end in
 * verifyFigures, which allows for rounding noise but rejects infinite values and negative zeros.
 * An empty figure is a result in its own right, so rows with missing inputs state which figures
 * disappear and which remain.
 */
#include "depreciation/depreciation.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using pelx::DepreciationFigures;
using pelx::DepreciationInputs;

// Test table columns hold their values by meta type, so both structs are declared here, outside
// any namespace.
Q_DECLARE_METATYPE(pelx::DepreciationInputs)
Q_DECLARE_METATYPE(pelx::DepreciationFigures)

namespace {

const QString straightLine = u"平均年限法"_s;
const QString sumOfYears = u"年数总和法"_s;
// Stands for any method name other than the two above; the recomputation below charges such a name
// with a share of 0.02.
const QString otherMethod = u"双倍余额递减法"_s;

constexpr std::optional<double> none;

// 原值 12000 over 5 years with a residual rate of 5 %: a monthly amount of 190.
DepreciationInputs asset(const QDate& start, const QString& method = straightLine) {
    return {start, 5, 12000.0, 0.05, method};
}

// Takes an optional, unlike asset(), so that a row can leave the method out altogether instead of
// giving an empty name.
DepreciationInputs withMethod(DepreciationInputs a, std::optional<QString> method) {
    a.method = std::move(method);
    return a;
}

DepreciationFigures figures(std::optional<double> yf, std::optional<double> lj,
                            std::optional<double> by, std::optional<double> jz) {
    return {yf, lj, by, jz};
}

// 17 significant digits tell any two different doubles apart, so a mismatch does not print as two
// equal numbers.
QString text(const std::optional<double>& v) {
    return v ? QString::number(*v, 'g', 17) : u"(empty)"_s;
}

// How one figure differs from the expected one; nothing when it matches up to the
// rounding noise of double arithmetic on amounts of the size of `scale`.
QString mismatch(const char* name, const std::optional<double>& actual,
                 const std::optional<double>& expected, double scale) {
    // Presence is compared first, so *expected is read only when both hold a value, and two empty
    // figures match. With a scale of 12000 the tolerance is 1.2e-5; the 1.0 keeps it from
    // shrinking to nothing when the amounts are 0.
    const bool same = actual.has_value() == expected.has_value() &&
                      (!actual || std::abs(*actual - *expected) <=
                                      1e-9 * std::max({1.0, std::abs(scale), std::abs(*expected)}));
    if (same) return {};
    return QString::fromLatin1(name) + u": "_s + text(actual) + u", expected "_s + text(expected) +
           u"; "_s;
}

// Every figure as expected, and every value a cell can print as it stands.
void verifyFigures(const DepreciationFigures& actual, const DepreciationFigures& expected,
                   double scale) {
    // The four differences are joined so that one failure shows them all. QVERIFY2 returns from
    // this helper alone, not from the test that called it, which is why both tests call it last.
    const QString diff = mismatch("yf", actual.yf, expected.yf, scale) +
                         mismatch("lj", actual.lj, expected.lj, scale) +
                         mismatch("by", actual.by, expected.by, scale) +
                         mismatch("jz", actual.jz, expected.jz, scale);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    for (const std::optional<double>& v : {actual.yf, actual.lj, actual.by, actual.jz}) {
        if (!v) continue;
        QVERIFY2(std::isfinite(*v), qPrintable(text(v)));
        // -0.0 equals 0.0 and so passes the tolerance, but it would print as "-0"; only the sign
        // bit tells them apart. A monthly amount of -100 times 0 months gives such a zero.
        QVERIFY2(*v != 0.0 || !std::signbit(*v), "a zero with a minus sign");
    }
}

// The first day of the month `months` months after the month of `date`.
QDate monthsAfter(const QDate& date, int months) {
    // Going back to the first before adding months keeps addMonths from shortening the day, as it
    // does from 31 January to the end of February.
    return QDate(date.year(), date.month(), 1).addMonths(months);
}

}  // namespace

// Qt Test pairs a test with the slot of the same name plus _data and runs it once per row, so the
// two names have to change together.
class TstDepreciation : public QObject {
    Q_OBJECT

private slots:
    void figuresOfOneAsset_data();
    void figuresOfOneAsset();
    void agreesWithARecomputation_data();
    void agreesWithARecomputation();
};

void TstDepreciation::figuresOfOneAsset_data() {
    QTest::addColumn<DepreciationInputs>("inputs");
    QTest::addColumn<QDate>("rq");
    QTest::addColumn<DepreciationFigures>("expected");

    const QDate march(2023, 3, 15);
    const QDate december(2023, 12, 20);
    // March to December is 9 months, less one gives yf = 8. Then lj = 8 × 190 = 1520, by = 190 and
    // jz = 12000 - 1520 - 190 = 10290. The next two rows reuse these figures because the day of
    // the month must not count.
    const DepreciationFigures worked = figures(8, 1520, 190, 10290);

    QTest::newRow("平均年限法") << asset(march) << december << worked;
    QTest::newRow("start on the 31st, rq on the 1st")
        << asset(QDate(2023, 3, 31)) << QDate(2023, 12, 1) << worked;
    QTest::newRow("start on the 1st, rq on the 31st")
        << asset(QDate(2023, 3, 1)) << QDate(2023, 12, 31) << worked;
    QTest::newRow("across a year end")
        << asset(QDate(2022, 11, 30)) << QDate(2023, 2, 1) << figures(2, 380, 190, 11430);
    // The monthly 190 is reduced by 0.01 × 12000 / 8 = 15, which leaves 175. The other method
    // takes 0.02, so 30, and leaves 160.
    QTest::newRow("年数总和法") << asset(march, sumOfYears) << december
                                << figures(8, 1520, 175, 10305);
    QTest::newRow("other method") << asset(march, otherMethod) << december
                                  << figures(8, 1520, 160, 10320);
    // The trailing space makes this a different name, so it must get the 160 of the other method
    // and not 190.
    QTest::newRow("method name compared as a whole")
        << asset(march, u"平均年限法 "_s) << december << figures(8, 1520, 160, 10320);

    // Within the month of use (yf = -1) and the month after (yf = 0).
    const QDate inMarch(2023, 3, 31);
    QTest::newRow("month of use, 平均年限法")
        << asset(march) << inMarch << figures(-1, -190, 190, 12000);
    // Dividing by yf = -1 turns the reduction into an addition: 190 + 120 = 310, and jz = 12000 +
    // 190 - 310 = 11880.
    QTest::newRow("month of use, 年数总和法")
        << asset(march, sumOfYears) << inMarch << figures(-1, -190, 310, 11880);
    QTest::newRow("month of use, other method")
        << asset(march, otherMethod) << inMarch << figures(-1, -190, 430, 11760);
    const QDate april(2023, 4, 1);
    QTest::newRow("month after, 平均年限法") << asset(march) << april << figures(0, 0, 190, 11810);
    // The reduction is divided by yf, so at 0 there is no by, and without by no jz either; lj is
    // still a plain 0.
    QTest::newRow("month after, 年数总和法 divides by 0")
        << asset(march, sumOfYears) << april << figures(0, 0, none, none);
    QTest::newRow("month after, other method divides by 0")
        << asset(march, otherMethod) << april << figures(0, 0, none, none);
    QTest::newRow("before use") << asset(QDate(2024, 5, 15), sumOfYears) << december
                                << figures(-6, -1140, 210, 12930);

    // Put into use in January 2020: the useful life ends with yf = 60 in February 2025.
    const QDate january(2020, 1, 10);
    // yf = 60 equals 5 × 12 and still carries a charge; the charge drops to 0 only above that.
    QTest::newRow("last month of the useful life")
        << asset(january) << QDate(2025, 2, 28) << figures(60, 11400, 190, 410);
    QTest::newRow("last month of the useful life, 年数总和法")
        << asset(january, sumOfYears) << QDate(2025, 2, 1) << figures(60, 11400, 188, 412);
    // lj goes on growing after the last charge: 61 × 190 = 11590, which leaves 410.
    QTest::newRow("first month past the useful life")
        << asset(january) << QDate(2025, 3, 1) << figures(61, 11590, 0, 410);
    QTest::newRow("past the useful life, other method")
        << asset(january, otherMethod) << QDate(2025, 3, 1) << figures(61, 11590, 0, 410);
    QTest::newRow("below the residual value")
        << asset(january) << QDate(2025, 5, 1) << figures(63, 11970, 0, 30);
    // 64 × 190 = 12160 is more than the asset cost, so lj stops at 12000 and jz is exactly 0.
    QTest::newRow("lj capped at 原值")
        << asset(january) << QDate(2025, 6, 1) << figures(64, 12000, 0, 0);
    // lj has already reached 12000 while the month still charges 200, so jz goes below zero; the
    // expected value keeps that.
    QTest::newRow("no residual value, last month")
        << DepreciationInputs{january, 5, 12000.0, 0.0, straightLine} << QDate(2025, 2, 1)
        << figures(60, 12000, 200, -200);

    // Empty inputs and divisions by zero.
    const DepreciationFigures onlyYf = figures(8, none, none, none);
    // lj needs no method, so a missing one empties just by and jz. A missing or zero useful life,
    // or a missing value or rate, empties lj as well.
    const DepreciationFigures noCharge = figures(8, 1520, none, none);
    // Applies one change to a fresh copy of the standard asset, so no row affects another.
    const auto changed = [&](auto change) {
        DepreciationInputs a = asset(march);
        change(a);
        return a;
    };
    QTest::newRow("no 开始使用日期")
        << asset(QDate()) << december << figures(none, none, none, none);
    QTest::newRow("no rq") << asset(march) << QDate() << figures(none, none, none, none);
    QTest::newRow("invalid rq") << asset(march) << QDate(2023, 2, 30)
                                << figures(none, none, none, none);
    QTest::newRow("no 使用年限") << changed([](DepreciationInputs& a) { a.usefulLife.reset(); })
                                 << december << onlyYf;
    QTest::newRow("no 原值") << changed([](DepreciationInputs& a) { a.originalValue.reset(); })
                             << december << onlyYf;
    QTest::newRow("no 折旧率") << changed([](DepreciationInputs& a) { a.rate.reset(); }) << december
                               << onlyYf;
    QTest::newRow("使用年限 0") << changed([](DepreciationInputs& a) { a.usefulLife = 0; })
                                << december << onlyYf;
    // With a rate of 1 the division is 0 / 0, where the row before divides a positive amount by 0;
    // both have to give empty figures, not NaN or infinity.
    QTest::newRow("使用年限 0, 折旧率 1") << changed([](DepreciationInputs& a) {
        a.usefulLife = 0;
        a.rate = 1.0;
    }) << december << onlyYf;
    QTest::newRow("no 折旧方法") << withMethod(asset(march), std::nullopt) << december << noCharge;
    QTest::newRow("empty 折旧方法") << asset(march, QString()) << december << noCharge;
    // A missing method wins over the end of the useful life: by is empty here, not 0.
    QTest::newRow("no 折旧方法, past the useful life")
        << withMethod(asset(january), std::nullopt) << QDate(2025, 3, 1)
        << figures(61, 11590, none, none);
    QTest::newRow("原值 0") << changed([](DepreciationInputs& a) { a.originalValue = 0.0; })
                            << december << figures(8, 0, 0, 0);
    QTest::newRow("原值 0, month after, 年数总和法 divides 0 by 0")
        << changed([&](DepreciationInputs& a) {
               a.originalValue = 0.0;
               a.method = sumOfYears;
           })
        << april << figures(0, 0, none, none);
    // The monthly amount is 12000 × (1 - 1.5) / 60 = -100, so lj is -100 × 0 and must come out
    // without its minus sign.
    QTest::newRow("折旧率 above 1, month after")
        << changed([](DepreciationInputs& a) { a.rate = 1.5; }) << april
        << figures(0, 0, -100, 12100);
}

void TstDepreciation::figuresOfOneAsset() {
    QFETCH(DepreciationInputs, inputs);
    QFETCH(QDate, rq);
    QFETCH(DepreciationFigures, expected);
    verifyFigures(pelx::depreciationFigures(inputs, rq), expected, 12000);
}

void TstDepreciation::agreesWithARecomputation_data() {
    QTest::addColumn<DepreciationInputs>("inputs");
    QTest::addColumn<QDate>("rq");
    QTest::addColumn<int>("months");  // yf, from the way rq was made

    const QStringList methods = {straightLine, sumOfYears, otherMethod, u"工作量法"_s};
    // The seed is fixed so that "asset 137" is the same asset on the next run. Adding or moving a
    // draw changes the rows after it.
    QRandomGenerator random(20230315);
    const auto oneIn = [&](int n) { return random.bounded(n) == 0; };
    for (int i = 0; i < 400; ++i) {
        const QDate month(1995 + random.bounded(35), 1 + random.bounded(12), 1);
        const QDate start = month.addDays(random.bounded(month.daysInMonth()));
        const int life = oneIn(20) ? 0 : 1 + random.bounded(30);
        DepreciationInputs a{start, life, random.bounded(0, 100000000) / 100.0,
                             random.bounded(0, 21) / 100.0, methods[random.bounded(4)]};
        // Blanks the copy in the row only; start and life keep their values, because months and rq
        // are still derived from them below.
        if (oneIn(25)) a.startDate = QDate();
        if (oneIn(25)) a.usefulLife.reset();
        if (oneIn(25)) a.originalValue.reset();
        if (oneIn(25)) a.rate.reset();
        if (oneIn(25)) a.method.reset();

        int months = 0;  // yf, the months between the month of use and the month of rq
        // Gives each range 50 of the 400 rows, so that the rare boundaries, yf = -1, 0, the last
        // charge and the month after it, are sure to occur.
        switch (i % 8) {
            case 0:
                months = -2 - random.bounded(60);
                break;  // before use
            case 1:
                months = -1;
                break;
            case 2:
                months = 0;
                break;
            case 3:
                // A life of 0 would ask for a number below 0 × 12, and bounded() needs a positive
                // limit.
                months = 1 + random.bounded(std::max(1, life * 12));
                break;
            case 4:
                months = life * 12;
                break;
            case 5:
                months = life * 12 + 1;
                break;
            case 6:
                months = life * 12 + 2 + random.bounded(240);
                break;  // often at 原值
            default:
                months = random.bounded(-24, 600);
                break;
        }
        // yf is one less than the distance in months, hence the + 1: March with months = 8 leads
        // to December. The random day then checks that the day has no influence.
        const QDate rqMonth = monthsAfter(start, months + 1);
        const QDate rq = rqMonth.addDays(random.bounded(rqMonth.daysInMonth()));
        QTest::addRow("asset %d", i) << a << rq << months;
    }
}

// Works from the months the row was built with and not from rq, so a wrong month count in the
// tested function cannot repeat itself here.
void TstDepreciation::agreesWithARecomputation() {
    QFETCH(DepreciationInputs, inputs);
    QFETCH(QDate, rq);
    QFETCH(int, months);

    DepreciationFigures expected;
    if (inputs.startDate.isValid()) expected.yf = months;
    std::optional<double> monthly;
    if (inputs.usefulLife && inputs.originalValue && inputs.rate && *inputs.usefulLife != 0)
        monthly = *inputs.originalValue * (1 - *inputs.rate) / (*inputs.usefulLife * 12);
    // Capped at the top only; before use the months are negative and so is lj.
    if (expected.yf && monthly) expected.lj = std::min(*monthly * months, *inputs.originalValue);
    if (expected.yf && monthly && inputs.method && !inputs.method->isEmpty()) {
        const double share = *inputs.method == straightLine ? 0.0
                             : *inputs.method == sumOfYears ? 0.01
                                                            : 0.02;
        // The order matters: past the useful life the charge is 0 for each method, the straight
        // line needs no division, and just the remaining methods are left empty at months = 0.
        if (months > *inputs.usefulLife * 12)
            expected.by = 0.0;
        else if (share == 0.0)
            expected.by = *monthly;
        else if (months != 0)
            expected.by = *monthly - share * *inputs.originalValue / months;
    }
    if (expected.lj && expected.by)
        expected.jz = *inputs.originalValue - *expected.lj - *expected.by;

    verifyFigures(pelx::depreciationFigures(inputs, rq), expected,
                  inputs.originalValue.value_or(1.0));
}

QTEST_GUILESS_MAIN(TstDepreciation)
#include "tst_depreciation.moc"
