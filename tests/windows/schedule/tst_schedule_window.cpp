// The depreciation schedule window: its figures of each month against the
// statistics window's for a date in that month, asset by asset; the two shapes;
// the totals per month and per asset; the choice of assets; the default and a
// bad period; the export of what it shows.
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "db/transaction.h"
#include "report_register.h"
#include "support/csv_reader.h"
#include "support/pdf_reader.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "windows/reports/asset_report_window.h"
#include "windows/schedule/schedule_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kStraight = u"平均年限法"_s;

// Cards of every method, lives of 0 to 10 years, starts around today, some
// inputs empty; in three categories and three departments.
QList<Asset> randomRegister(int count) {
    // The fixed seed gives the same lives, values and methods on every run; only the start dates
    // move with today. The numbers are drawn in sequence, so one more draw per card would change
    // every card after it.
    QRandomGenerator random(20270103);
    const QStringList methods{kStraight, u"年数总和法"_s, u"双倍余额递减法"_s};
    QList<Asset> assets;
    for (int i = 0; i < count; ++i) {
        Asset a;
        // Padded to four digits, so the codes sort as text in the order of their numbers.
        a.code = u"Z%1"_s.arg(i, 4, 10, QChar(u'0'));
        a.department = u"部门%1"_s.arg(i % 3);
        a.category = u"管理费用"_s;
        a.life = random.bounded(11);
        // From six months ahead to 113 months back, less up to 27 days: the register holds assets
        // not yet in use, in the middle of their life and past its end.
        a.start = today().addMonths(-random.bounded(120) + 6).addDays(-random.bounded(28));
        a.value = random.bounded(100, 5000000) / 100.0;
        a.rate = random.bounded(11) / 100.0;
        a.method = methods.at(random.bounded(int(methods.size())));
        // Empties one input at a time at spaced numbers: the life of cards 5, 42, 79, the start of
        // 7, 48, 89, the method of 9, 52, 95. Even a small register gets some of them: six cards
        // include the one without a life, ten include all three kinds.
        if (i % 37 == 5) a.life.reset();
        if (i % 41 == 7) a.start = QDate();
        if (i % 43 == 9) a.method.reset();
        assets << a;
    }
    return assets;
}

// Adds the cards and gives them a 类别名称 by their number: 类别0, 类别1, 类别2.
bool addWithCategories(ReportRegister& r, const QList<Asset>& assets) {
    if (!r.add(assets)) return false;
    Transaction& sqlca = *r.globals().sqlca;
    for (qsizetype i = 0; i < assets.size(); ++i) {
        // Every fourth card, from number 3 on, goes to 类别2 whatever its remainder by three.
        // Category and department therefore do not coincide: card 3 is in 部门0 but in 类别2, so a
        // choice by the wrong column gives other assets.
        const QList<Param> params{{ValueType::Char, u"类别%1"_s.arg(i % 4 == 3 ? 2 : i % 3)},
                                  {ValueType::Char, u"资产%1"_s.arg(i)},
                                  {ValueType::Char, assets[i].code}};
        if (sqlca.execute(u"UPDATE \"固定资产\" SET \"类别名称\" = ?, \"固定资产名称\" = ? "
                          "WHERE \"固定资产编号\" = ?"_s,
                          params) != 0) {
            qWarning("%s", qPrintable(sqlca.sqlErrText()));
            return false;
        }
    }
    // True only once everything is committed. A failed update returns earlier, without a commit.
    return sqlca.commit() == 0;
}

// Returns at once for a window that is idle, which is also the case when cb_1 refused the period
// and started nothing.
bool waitFor(ScheduleWindow& window) {
    if (!window.isBusy()) return true;
    QSignalSpy finished(&window, &ScheduleWindow::finished);
    return finished.wait(60000) || !window.isBusy();
}

// Gives null for an unknown name or another type, and the helpers below use the result unchecked,
// so a renamed control stops the test where it is used.
template <typename T>
T* child(QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

// The window opened on its own, its first schedule made.
std::unique_ptr<ScheduleWindow> openWindow(ReportRegister& r) {
    auto window = std::make_unique<ScheduleWindow>(r.globals());
    window->resize(1000, 600);
    window->show();
    // The keyboard tests need the active window: hasFocus() is false for every control of a window
    // that is not active.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    if (!waitFor(*window)) qWarning("the first schedule did not end");
    return window;
}

void calculate(ScheduleWindow& window, const QDate& from, const QDate& to, bool byMonths = false) {
    child<QDateEdit>(window, u"em_1"_s)->setDate(from);
    child<QDateEdit>(window, u"em_2"_s)->setDate(to);
    child<QCheckBox>(window, u"cbx_1"_s)->setChecked(byMonths);
    child<QPushButton>(window, u"cb_1"_s)->click();
    if (!waitFor(window)) qWarning("the schedule did not end");
}

// The kind goes first because it decides what ddlb_2 offers. The value is looked up in the item
// data and not in the text: an asset reads "Z0006 资产6" but is found by Z0006. A value that is not
// there gives -1, which clears the choice.
void choose(ScheduleWindow& window, int kind, const QString& value) {
    child<QComboBox>(window, u"ddlb_1"_s)->setCurrentIndex(kind);
    QComboBox* values = child<QComboBox>(window, u"ddlb_2"_s);
    values->setCurrentIndex(values->findData(value));
}

// The statistics of every asset for a date: 本月折旧 and 本月末账面净值 by 固定资产编号.
struct Statistics {
    // Kept as variants and not as numbers, so that an empty figure stays different from 0 when the
    // schedule is compared with it.
    QHash<QString, std::pair<QVariant, QVariant>> byAsset;
    QString totalBy, totalJz;  // the "合计：" line
};

QString totalUnder(DataViewControl* dw, const QString& column) {
    QAbstractItemModel* model = dw->findChild<QTableView*>()->model();
    const QModelIndex at =
        model->index(model->rowCount() - 1, dw->store().columnNumber(column) - 1);
    return at.data().toString();
}

// Reads the figures from the store and the totals as the grid shows them. A code that occurred
// twice would overwrite its first entry, so the size of the hash also tells whether each asset has
// one row.
Statistics statisticsFor(AssetReportWindow& window, const QDate& rq) {
    window.dateField()->setDate(rq);
    window.findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitForRetrievals(&window)) qWarning("the statistics did not end");
    Statistics s;
    const DataStore& store = window.report()->store();
    for (int row = 1; row <= store.rowCount(); ++row)
        s.byAsset.insert(store.item(row, u"固定资产编号"_s).toString(),
                         {store.item(row, u"by"_s), store.item(row, u"jz"_s)});
    s.totalBy = totalUnder(window.report(), u"by"_s);
    s.totalJz = totalUnder(window.report(), u"jz"_s);
    return s;
}

// One asset has a row for each month, so repeated codes are dropped; the rest keep the order in
// which they first appear.
QStringList codesShown(DataViewControl* dw) {
    QStringList codes;
    for (int row = 1; row <= dw->rowcount(); ++row)
        codes << dw->store().item(row, u"固定资产编号"_s).toString();
    codes.removeDuplicates();
    return codes;
}

// Text that is no number gives NaN, for which every comparison with a tolerance is false. An empty
// or missing total thus fails the test and does not pass for 0.
double number(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : qQNaN();
}

}  // namespace

// The schedule is checked against a second window that works out the same figures, the statistics
// for one date, and against amounts worked out by hand. Every test and data row gets a new
// register from init(). The usual course is to add cards, open the window, which makes a first
// schedule by itself, then choose, calculate and read report() again, since a new schedule brings
// a new control.
class TstScheduleWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void monthsEqualTheStatisticsForEveryAsset_data();
    void monthsEqualTheStatisticsForEveryAsset();
    void totalsPerMonthAndPerAsset();
    void lastAndFullyDepreciatedMonths();
    void switchBetweenTheShapes();
    void choiceOfAssets_data();
    void choiceOfAssets();
    void opensFromThisMonthToTheLongestLife();
    void periodThatEndsBeforeItBeginsIsRefused();
    void exportsWhatItShows();
    void printsEveryAssetAndMonth_data();
    void printsEveryAssetAndMonth();
    void escapeStopsTheScheduleAndKeepsTheRows();
    void currentRowNamesItsAsset();
    void keyboardStaysOffTheCloseButton();

private:
    std::unique_ptr<ReportRegister> register_;
};

void TstScheduleWindow::init() {
    register_ = std::make_unique<ReportRegister>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
}

void TstScheduleWindow::monthsEqualTheStatisticsForEveryAsset_data() {
    QTest::addColumn<bool>("byMonths");
    QTest::newRow("one row per asset and month") << false;
    QTest::newRow("assets by months") << true;
}

// Four months, among them the one before and after a year's end, for a register
// of a few hundred cards: every asset's 本月折旧 and 本月末账面净值 as the
// statistics give them for the 17th of that month.
void TstScheduleWindow::monthsEqualTheStatisticsForEveryAsset() {
    QFETCH(bool, byMonths);
    QVERIFY(addWithCategories(*register_, randomRegister(300)));
    auto window = openWindow(*register_);
    // Both ends count, so November plus three months makes four: November, December, January and
    // February.
    const QDate from = QDate(today().year(), 11, 1);
    const QDate to = from.addMonths(3);
    calculate(*window, from, to, byMonths);
    DataViewControl* dw = window->report();
    QCOMPARE(dw->store().definition().name, byMonths ? u"dw_zjmxb"_s : u"dw_zjmx"_s);
    QCOMPARE(dw->rowcount(), byMonths ? 300 : 300 * 4);

    AssetReportWindow statistics(register_->globals(), u"dw_pelxtj"_s);
    statistics.show();
    QVERIFY(waitForRetrievals(&statistics));
    const DataStore& store = dw->store();
    for (int m = 0; m < 4; ++m) {
        const QDate month = from.addMonths(m);
        // Sixteen days after the first is the 17th; the schedule has no day of its own, so a date
        // inside the month has to give the same figures.
        const Statistics s = statisticsFor(statistics, month.addDays(16));
        QCOMPARE(s.byAsset.size(), 300);
        int compared = 0;
        for (int row = 1; row <= store.rowCount(); ++row) {
            QVariant by, jz;
            // The table by months has a pair of columns for each month, such as by_202611 and
            // jz_202611, and every row takes part. The other shape has one pair and a row per
            // month, so rows of other months are passed over.
            if (byMonths) {
                by = store.item(row, u"by_"_s + month.toString(u"yyyyMM"_s));
                jz = store.item(row, u"jz_"_s + month.toString(u"yyyyMM"_s));
            } else if (store.item(row, u"月份"_s).toString() == month.toString(u"yyyy-MM"_s)) {
                by = store.item(row, u"by"_s);
                jz = store.item(row, u"jz"_s);
            } else {
                continue;
            }
            const QString code = store.item(row, u"固定资产编号"_s).toString();
            QVERIFY(s.byAsset.contains(code));
            // Compared exactly, without a tolerance: both windows have to arrive at the same
            // value, and an asset with inputs missing has to be empty in both.
            QCOMPARE(by, s.byAsset.value(code).first);
            QCOMPARE(jz, s.byAsset.value(code).second);
            QCOMPARE(window->assetOfRow(row)->code, code);
            ++compared;
        }
        // Shows that no asset was passed over, which a wrong month text in the row would otherwise
        // hide.
        QCOMPARE(compared, 300);
    }
}

// The table of assets by months: under each month the statistics' "合计：" of
// that month; per asset its 本月折旧 over the months. One row per asset and
// month: the 本月折旧 of every row.
void TstScheduleWindow::totalsPerMonthAndPerAsset() {
    QVERIFY(addWithCategories(*register_, randomRegister(120)));
    auto window = openWindow(*register_);
    AssetReportWindow statistics(register_->globals(), u"dw_pelxtj"_s);
    statistics.show();
    QVERIFY(waitForRetrievals(&statistics));
    const QDate from(today().year(), 1, 1);
    QHash<QString, double> perAsset;
    double all = 0.0;
    calculate(*window, from, from.addMonths(5), true);
    DataViewControl* dw = window->report();
    for (int m = 0; m < 6; ++m) {
        const QDate month = from.addMonths(m);
        const Statistics s = statisticsFor(statistics, month.addDays(3));
        const QString key = month.toString(u"yyyyMM"_s);
        // Compared as text, so the rounding and the format of the two totals lines have to agree
        // as well as the sums.
        QCOMPARE(totalUnder(dw, u"by_"_s + key), s.totalBy);
        QCOMPARE(totalUnder(dw, u"jz_"_s + key), s.totalJz);
        for (auto it = s.byAsset.cbegin(); it != s.byAsset.cend(); ++it) {
            // An asset without a figure for the month counts as 0 here, as it does in the totals.
            perAsset[it.key()] += it.value().first.isValid() ? it.value().first.toDouble() : 0.0;
            all += it.value().first.isValid() ? it.value().first.toDouble() : 0.0;
        }
    }
    const DataStore& store = dw->store();
    for (int row = 1; row <= store.rowCount(); ++row) {
        const double total = store.item(row, u"by_total"_s).toDouble();
        const QString code = store.item(row, u"固定资产编号"_s).toString();
        // The six months may be added in another order than here, so a difference in the last
        // binary digits is allowed, but none of a cent.
        QVERIFY2(std::abs(total - perAsset.value(code)) < 1e-6, qPrintable(code));
    }
    // The total is read as displayed, with two decimals, so it may be off by up to 0.005 from the
    // exact sum; the limit leaves a little more for the floating-point addition.
    QVERIFY(std::abs(number(totalUnder(dw, u"by_total"_s)) - all) < 0.006);

    // The same months in the other shape have to give the same grand total, since both add up the
    // same monthly charges.
    calculate(*window, from, from.addMonths(5), false);
    QCOMPARE(totalUnder(window->report(), u"固定资产编号"_s), u"合计："_s);
    QVERIFY(std::abs(number(totalUnder(window->report(), u"by"_s)) - all) < 0.006);
}

// 12000 over 5 years at 5 % from March 2020: the last charge in April 2025
// (yf = 60), the book value 0 from August 2025 (190 × 64 passes 12000).
void TstScheduleWindow::lastAndFullyDepreciatedMonths() {
    QVERIFY(addWithCategories(*register_, {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5,
                                            QDate(2020, 3, 10), 12000.0, 0.05, kStraight}}));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2025, 3, 1), QDate(2025, 9, 1));
    const DataStore& store = window->report()->store();
    QCOMPARE(store.rowCount(), 7);
    // One month's charge is 12000 × 0.95 / 60 = 190. The book values are 12000 less 60 charges,
    // 600, then less 61, 410, which stands for two months, then 220 and 30. The next step would be
    // -160, and 0 is shown from there on.
    QStringList months, jz;
    for (int row = 1; row <= 7; ++row) {
        QCOMPARE(store.displayText(row, store.columnNumber(u"最后计提月份"_s)), u"2025-04"_s);
        QCOMPARE(store.displayText(row, store.columnNumber(u"提足折旧月份"_s)), u"2025-08"_s);
        months << store.displayText(row, store.columnNumber(u"月份"_s));
        jz << store.displayText(row, store.columnNumber(u"jz"_s));
    }
    QCOMPARE(months, QStringList({u"2025-03"_s, u"2025-04"_s, u"2025-05"_s, u"2025-06"_s,
                                  u"2025-07"_s, u"2025-08"_s, u"2025-09"_s}));
    // The charge stops after April; 累计折旧 goes on growing to 原值.
    QCOMPARE(jz, QStringList({u"600.00"_s, u"410.00"_s, u"410.00"_s, u"220.00"_s, u"30.00"_s,
                              u"0.00"_s, u"0.00"_s}));
}

void TstScheduleWindow::switchBetweenTheShapes() {
    QVERIFY(addWithCategories(*register_, randomRegister(10)));
    auto window = openWindow(*register_);
    // A full calendar year gives twelve pairs of columns in one shape and 10 × 12 = 120 rows in
    // the other.
    const QDate from(2030, 1, 1);
    calculate(*window, from, from.addMonths(11), true);
    DataViewControl* dw = window->report();
    QCOMPARE(dw->store().definition().name, u"dw_zjmxb"_s);
    QCOMPARE(dw->rowcount(), 10);
    // The asset's six columns, two per month, the total of the period.
    QCOMPARE(dw->store().columnCount(), 6 + 2 * 12 + 1);
    QCOMPARE(dw->describe(u"by_203012_t.text"_s), u"2030-12 本月折旧"_s);
    QVERIFY(window->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly));
    // Counts direct children only, so an output belonging to something deeper in the window is not
    // taken for the window's own. One must remain after each change of shape, not one per
    // schedule.
    QCOMPARE(window->findChildren<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    calculate(*window, from, from.addMonths(11), false);
    dw = window->report();
    QCOMPARE(dw->store().definition().name, u"dw_zjmx"_s);
    QCOMPARE(dw->rowcount(), 120);
    // The control of the first shape has to be gone by now, not just hidden: the search goes
    // through the whole window and finds hidden children too.
    QCOMPARE(window->findChildren<DataViewControl*>().size(), 1);
    QCOMPARE(window->findChildren<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void TstScheduleWindow::choiceOfAssets_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    // An empty list stands for all twelve codes, which the test fills in from the register.
    QTest::addColumn<QStringList>("codes");
    // Numbers 0 to 11: 类别 by i % 3 (3, 7, 11 in 类别2), 部门 by i % 3.
    QTest::newRow("all") << 0 << QString() << QStringList();
    // 2, 5, 8 and 11 by their remainder, 3 and 7 by the rule for every fourth card, which 11 meets
    // as well.
    QTest::newRow("a category") << 1 << u"类别2"_s
                                << QStringList{u"Z0002"_s, u"Z0003"_s, u"Z0005"_s,
                                               u"Z0007"_s, u"Z0008"_s, u"Z0011"_s};
    QTest::newRow("a department") << 2 << u"部门1"_s
                                  << QStringList{u"Z0001"_s, u"Z0004"_s, u"Z0007"_s, u"Z0010"_s};
    QTest::newRow("one asset") << 3 << u"Z0006"_s << QStringList{u"Z0006"_s};
}

void TstScheduleWindow::choiceOfAssets() {
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QStringList, codes);
    QList<Asset> assets = randomRegister(12);
    // Replaces the random inputs, and with them the empty ones of cards 5, 7 and 9, so that every
    // card is in its life in early 2024 and only the choice decides which are shown.
    for (Asset& a : assets) a.start = QDate(2020, 1, 1), a.life = 5, a.method = kStraight;
    QVERIFY(addWithCategories(*register_, assets));
    if (codes.isEmpty())
        for (const Asset& a : assets) codes << a.code;
    auto window = openWindow(*register_);
    // Has to come before calculate(), because a choice moves the end of the period, and
    // calculate() then sets both months itself.
    choose(*window, kind, value);
    calculate(*window, QDate(2024, 1, 1), QDate(2024, 2, 1));
    QStringList shown = codesShown(window->report());
    // The expected codes are in ascending order, so the order in which the window lists its assets
    // does not matter here.
    shown.sort();
    QCOMPARE(shown, codes);
    QCOMPARE(window->report()->rowcount(), int(codes.size()) * 2);
    if (kind == 3)
        QCOMPARE(child<QComboBox>(*window, u"ddlb_2"_s)->currentText(), u"Z0006 资产6"_s);
}

// This month to the last month of depreciation of the longest-lived asset
// chosen; choosing another asset moves the end to its own.
void TstScheduleWindow::opensFromThisMonthToTheLongestLife() {
    // The month fields hold the first of a month, so the expected dates are built from that day.
    const QDate thisMonth(today().year(), today().month(), 1);
    QVERIFY(addWithCategories(
        *register_,
        {{u"L3"_s, u"行政部"_s, u"管理费用"_s, 3, thisMonth.addMonths(-2), 3600.0, 0.0, kStraight},
         {u"L8"_s, u"行政部"_s, u"管理费用"_s, 8, thisMonth.addMonths(-5), 9600.0, 0.0, kStraight},
         {u"L1"_s, u"行政部"_s, u"管理费用"_s, 1, QDate(2001, 1, 1), 100.0, 0.0, kStraight}}));
    auto window = openWindow(*register_);
    QCOMPARE(child<QDateEdit>(*window, u"em_1"_s)->date(), thisMonth);
    // The last month charged lies life × 12 + 1 months after the start: 97 for eight years. L8
    // started five months ago, so the period ends 92 months from now.
    QCOMPARE(child<QDateEdit>(*window, u"em_2"_s)->date(), thisMonth.addMonths(-5 + 97));
    // Ninety-two months ahead makes 93 with the current one, for each of the three assets,
    // including those whose life ends sooner.
    QCOMPARE(window->report()->rowcount(), 3 * 93);

    choose(*window, 3, u"L3"_s);
    // 3 × 12 + 1 = 37 months after a start two months ago. The end moves on the choice alone,
    // without a click on cb_1.
    QCOMPARE(child<QDateEdit>(*window, u"em_2"_s)->date(), thisMonth.addMonths(-2 + 37));
    // An asset written off long ago: the period is this month alone.
    choose(*window, 3, u"L1"_s);
    QCOMPARE(child<QDateEdit>(*window, u"em_2"_s)->date(), thisMonth);
}

void TstScheduleWindow::periodThatEndsBeforeItBeginsIsRefused() {
    QVERIFY(addWithCategories(*register_, randomRegister(5)));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2024, 1, 1), QDate(2024, 3, 1));
    QCOMPARE(window->report()->rowcount(), 15);
    // Forgets earlier messages, so the list compared below can hold only what the refused period
    // gave rise to.
    register_->messages().clear();
    calculate(*window, QDate(2024, 4, 1), QDate(2024, 3, 1));
    QCOMPARE(register_->messages().texts(), QStringList{u"起始月份晚于截止月份，请重新选择月份"_s});
    QCOMPARE(register_->messages().shown().first().title, u"提示"_s);
    // Five assets by three months, as before: a refused period leaves the last schedule in place.
    QCOMPARE(window->report()->rowcount(), 15);
}

// Through the view's own output: the labels, every row as shown, the totals.
void TstScheduleWindow::exportsWhatItShows() {
    QVERIFY(addWithCategories(*register_, randomRegister(6)));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2026, 12, 1), QDate(2027, 1, 1), true);
    const QString path = QDir::current().filePath(u"折旧明细.csv"_s);
    auto* output = window->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(output->exportTo({path, ExportFileType::Csv}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QString> text = decodeUtf8WithMark(file.readAll());
    QVERIFY(text);
    const QList<QStringList> lines = readCsv(*text).value_or(QList<QStringList>{});
    QCOMPARE(lines.size(), 1 + 6 + 1);
    const DataStore& store = window->report()->store();
    // Fields five to eight: the last two of the six asset columns, then the pair of the first
    // month. This fixes where the months begin and which of the two figures comes first.
    QCOMPARE(lines.first().mid(4, 4), (QStringList{u"最后计提月份"_s, u"提足折旧月份"_s,
                                                   u"2026-12 本月折旧"_s, u"2026-12 月末净值"_s}));
    for (int row = 1; row <= 6; ++row) {
        QStringList shown;
        for (int c = 1; c <= store.columnCount(); ++c) shown << store.displayText(row, c);
        QCOMPARE(lines.at(row), shown);
    }
    QCOMPARE(lines.last().first(), u"合计："_s);
}

void TstScheduleWindow::printsEveryAssetAndMonth_data() {
    QTest::addColumn<bool>("byMonths");
    QTest::newRow("one row per asset and month") << false;
    QTest::newRow("assets by months") << true;
}

// On paper as on screen: every asset, every month, the totals.
void TstScheduleWindow::printsEveryAssetAndMonth() {
    QFETCH(bool, byMonths);
    QVERIFY(addWithCategories(*register_, randomRegister(6)));
    auto window = openWindow(*register_);
    window->setWindowTitle(u"折旧明细表"_s);
    calculate(*window, QDate(2026, 1, 1), QDate(2026, 12, 1), byMonths);
    const QString path = QDir::current().filePath(u"折旧明细.pdf"_s);
    auto* output = window->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(output->exportTo({path, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(path);
    QVERIFY(pages);
    // Many months or rows may spread over several pages, so the pages are searched together. The
    // line break between them keeps the end of one from running into the start of the next.
    const QString all = pages->join(u'\n');
    for (int i = 0; i < 6; ++i)
        QVERIFY2(all.contains(u"Z%1"_s.arg(i, 4, 10, QChar(u'0'))), qPrintable(all));
    for (int month = 1; month <= 12; ++month)
        QVERIFY2(all.contains(u"2026-%1"_s.arg(month, 2, 10, QChar(u'0'))), qPrintable(all));
    QVERIFY(all.contains(u"合计"_s));
    // Only the table by months has a column that adds up the period for each asset.
    if (byMonths) QVERIFY(all.contains(u"期间折旧合计"_s));
}

void TstScheduleWindow::escapeStopsTheScheduleAndKeepsTheRows() {
    QVERIFY(addWithCategories(*register_, randomRegister(8)));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2024, 1, 1), QDate(2024, 3, 1));
    QCOMPARE(window->report()->rowcount(), 24);
    register_->messages().clear();
    // Seventy-three months for eight assets make 584 rows, so if the stopped schedule were
    // delivered after all, the row count would show it.
    child<QDateEdit>(*window, u"em_2"_s)->setDate(QDate(2030, 1, 1));
    // Clicked directly and not through calculate(), which would wait for the end. No events are
    // handled between the click and the next check, so the window must already be busy when the
    // click returns.
    child<QPushButton>(*window, u"cb_1"_s)->click();
    QVERIFY(window->isBusy());
    QVERIFY(!child<QPushButton>(*window, u"cb_1"_s)->isEnabled());
    // Sent to the month field, where the user would be typing, so Escape has to work from a
    // control inside the window.
    QTest::keyClick(child<QDateEdit>(*window, u"em_2"_s), Qt::Key_Escape);
    QVERIFY(waitFor(*window));
    QVERIFY(!window->isBusy());
    QTest::qWait(50);  // a read that was stopped hands over nothing afterwards either
    QCOMPARE(window->report()->rowcount(), 24);
    QCOMPARE(window->report()->store().item(24, u"月份"_s).toString(), u"2024-03"_s);
    QVERIFY(child<QPushButton>(*window, u"cb_1"_s)->isEnabled());
    // Stopping is the user's own wish and brings up no message.
    QCOMPARE(register_->messages().texts(), QStringList());
}

// What a neighbour of the grid (a chart of the asset) follows.
void TstScheduleWindow::currentRowNamesItsAsset() {
    QVERIFY(addWithCategories(*register_, randomRegister(4)));
    auto window = openWindow(*register_);
    // Watches from before the calculation, because a new schedule has to announce its current
    // asset even if nobody moves the row.
    QSignalSpy changed(window.get(), &ScheduleWindow::currentAssetChanged);
    calculate(*window, QDate(2024, 1, 1), QDate(2024, 3, 1));
    QVERIFY(!changed.isEmpty());
    DataViewControl* dw = window->report();
    changed.clear();
    // Three months per asset put Z0002 on rows 7 to 9, so row 8 is its middle one. A row taken for
    // an asset number would point past the four assets.
    QCOMPARE(dw->setrow(8), 1);
    QVERIFY(!changed.isEmpty());
    // The signal carries a pointer to the asset and not a copy, so it is read here while the
    // schedule that sent it is still in the window.
    const auto* asset = changed.last().at(0).value<const ScheduleAsset*>();
    QVERIFY(asset);
    QCOMPARE(asset->code, dw->store().item(8, u"固定资产编号"_s).toString());
    QCOMPARE(asset->code, u"Z0002"_s);
}

// Enter on "计算" and Enter again while it works: the window stays open and the
// button has the keyboard back afterwards.
void TstScheduleWindow::keyboardStaysOffTheCloseButton() {
    QVERIFY(addWithCategories(*register_, randomRegister(4)));
    auto window = openWindow(*register_);
    auto* cb_1 = child<QPushButton>(*window, u"cb_1"_s);
    cb_1->setFocus();
    QTest::keyClick(cb_1, Qt::Key_Return);
    QVERIFY(window->isBusy());
    // cb_1 is disabled while the schedule runs, and Qt moves the focus off a disabled control to
    // the next one. If that were cb_2, the second Enter would close the window.
    QVERIFY(!child<QPushButton>(*window, u"cb_2"_s)->hasFocus());
    // Goes to whatever has the keyboard now, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(waitFor(*window));
    QVERIFY(window->isVisible());
    // The focus has to return once the button is enabled again, so that Enter can start the next
    // schedule.
    QVERIFY(cb_1->hasFocus());
}

QTEST_MAIN(TstScheduleWindow)
#include "tst_schedule_window.moc"
