// The asset list and the asset statistics: the depreciation figures of every
// asset for the month of the date in em_1, against a computation of their own
// here; the totals line of the statistics; when the windows retrieve; the date
// field; what assistive technology reads.
#include "dataview/widgets/data_view_control.h"
#include "report_register.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "windows/reports/asset_report_window.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
const QString kSumOfYears = u"年数总和法"_s;
// expectedFigures() returns its texts in this same order, and the tests compare the two lists by
// position.
const QString kFigures[] = {u"yf"_s, u"lj"_s, u"by"_s, u"jz"_s};

// The figures of one asset, written out from the report's formulas; an
// empty text where an input is missing or a formula divides by zero.
QStringList expectedFigures(const Asset& a, const QDate& rq) {
    // A floating-point division by zero gives an infinity or NaN, which becomes the empty text
    // here.
    const auto money = [](double x) {
        return std::isfinite(x) ? Decimal::fromDouble(x).toString() : QString();
    };
    if (!a.start.isValid()) return {QString(), QString(), QString(), QString()};
    // Counts whole months, leaving out the day and the month of first use: a start in March 2026
    // and a date in December 2026 give 12 - 3 - 1 = 8, and a start in the month of rq gives -1.
    const double yf =
        ((double(rq.year()) - a.start.year()) * 12.0 + rq.month()) - a.start.month() - 1.0;
    const QString yfText = QString::number(yf, 'g', 15);
    // The months need the start date alone, so they are still given when life, value or rate is
    // missing or the life is 0.
    if (!a.life || !a.value || !a.rate || *a.life == 0)
        return {yfText, QString(), QString(), QString()};
    const double value = *a.value;
    // The monthly amount: 12000 at 5 % over 5 years gives 0.95 / 5 / 12 × 12000 = 190.
    const double m = (1.0 - *a.rate) / *a.life / 12.0 * value;
    const double x = m * yf;
    const double lj = value >= x ? x : value;
    // The method bears on the month's charge and what follows from it, so the accumulated figure
    // is still given without one.
    if (!a.method || a.method->isEmpty()) return {yfText, money(lj), QString(), QString()};
    double by = m;
    // The life is tested before the method, and strictly: with 3 years, month 36 is still charged
    // and month 37 gives 0.0. The divisions by yf below are therefore reached within the life
    // only, though also at 0 and -1.
    if (*a.life * 12.0 < yf)
        by = 0.0;
    else if (*a.method == kSumOfYears)
        by = m - value * 0.01 / yf;
    else if (*a.method != kStraight)
        by = m - value * 0.02 / yf;
    // The net value is taken from the unrounded figures and rounded once. An infinite by makes it
    // empty as well.
    return {yfText, money(lj), money(by), money(value - lj - by)};
}

// A few hundred cards: all three methods and an unknown one, lives of 0 to 10
// years, rates of 0 to 10 %, start dates over sixteen years, some inputs empty.
QList<Asset> randomRegister() {
    // A fixed seed gives the same cards on each run, so a failure can be repeated. One draw more
    // or less in the loop changes the cards after it.
    QRandomGenerator random(20261231);
    const QStringList methods{kStraight, kSumOfYears, u"双倍余额递减法"_s, u"其他"_s};
    QList<Asset> assets;
    for (int i = 0; i < 300; ++i) {
        Asset a;
        // The number in the code is the card's index in the list, by which
        // figuresFollowTheFormulas() finds the card of a row.
        a.code = u"A%1"_s.arg(i, 4, 10, QChar(u'0'));
        a.department = u"部门%1"_s.arg(i % 3);
        a.category = u"类别%1"_s.arg(i % 4);
        a.life = random.bounded(11);
        // Days stop at 28 so that the date exists in any month.
        a.start = QDate(2015 + random.bounded(16), 1 + random.bounded(12), 1 + random.bounded(28));
        a.value = random.bounded(100, 5000000) / 100.0;
        a.rate = random.bounded(11) / 100.0;
        a.method = methods.at(random.bounded(int(methods.size())));
        // Inputs are emptied after the draws, so the random sequence does not shift. The three
        // conditions never meet below 300, so a card loses at most one input here.
        if (i % 37 == 5) a.life.reset();
        if (i % 41 == 7) a.start = QDate();
        if (i % 43 == 9) a.method.reset();
        assets << a;
    }
    return assets;
}

// Cards at the edges for the month of rq, for each method: in use from the month
// of rq (yf = -1), from the month before (yf = 0) and the one before that, and
// with yf at the last month of the useful life and one past it.
QList<Asset> edgeCases(const QDate& rq, qsizetype firstNumber) {
    const QStringList methods{kStraight, kSumOfYears, u"其他"_s};
    const int life = 3;
    QList<Asset> assets;
    // Five cards for each method, in the order of the list, so a card's index is method × 5 +
    // place: 7 is the third card of 年数总和法. edgesOfTheMonths_data() names its cards by this index.
    for (const QString& method : methods)
        for (int monthsBack : {0, 1, 2, life * 12 + 1, life * 12 + 2}) {
            Asset a;
            // Numbering goes on from firstNumber: behind 300 random cards the first one here is
            // A0300, and code and index still agree.
            a.code = u"A%1"_s.arg(firstNumber + assets.size(), 4, 10, QChar(u'0'));
            a.life = life;
            // addMonths() shortens the day where a month is too short, 31 December less one month
            // being 30 November, so the month is exact and yf is monthsBack - 1.
            a.start = rq.addMonths(-monthsBack);
            a.value = 36000.0;
            a.rate = 0.05;
            a.method = method;
            assets << a;
        }
    return assets;
}

// The figures of a row as the view shows them.
QStringList shownFigures(DataViewControl* dw, int row) {
    QStringList texts;
    for (const QString& figure : kFigures)
        texts << dw->store().displayText(row, dw->store().columnNumber(figure));
    return texts;
}

// The texts of the grid's totals line, by column name.
QString totalUnder(DataViewControl* dw, const QString& column) {
    // The totals line is the last row of the grid's model, after the assets. In a view without one
    // this would read the last asset instead.
    QAbstractItemModel* model = dw->findChild<QTableView*>()->model();
    // The store counts columns from 1, the model from 0.
    const QModelIndex at =
        model->index(model->rowCount() - 1, dw->store().columnNumber(column) - 1);
    return at.data().toString();
}

struct Exposed {
    QAccessible::Role role;
    QString name;
};

// Puts the tree into one flat list, a node before its children, and goes no deeper than twelve
// levels below the root.
void walk(QAccessibleInterface* node, QList<Exposed>& found, int depth = 0) {
    if (!node || depth > 12) return;
    found.append({node->role(), node->text(QAccessible::Name)});
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), found, depth + 1);
}

bool exposes(QWidget* widget, QAccessible::Role role, const QString& name) {
    QList<Exposed> found;
    walk(QAccessible::queryAccessibleInterface(widget), found);
    for (const Exposed& e : found)
        if (e.role == role && e.name == name) return true;
    return false;
}

// A window shown as a window of its own, so that showing it activates it;
// its rows retrieved.
std::unique_ptr<AssetReportWindow> openWindow(ReportRegister& r, const QString& view) {
    auto window = std::make_unique<AssetReportWindow>(r.globals(), view);
    window->resize(800, 400);
    window->show();
    window->activateWindow();
    // Activation starts the first retrieval, so it has to be reached before waiting for retrievals
    // to end.
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

void retrieveFor(AssetReportWindow* window, const QDate& rq) {
    // The date comes first because pressing the button retrieves with what the field holds at that
    // moment.
    window->dateField()->setDate(rq);
    window->findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitForRetrievals(window)) qWarning("the window's retrieval did not end");
}

}  // namespace

class TstAssetReportWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void workedExample();
    void figuresFollowTheFormulas_data();
    void figuresFollowTheFormulas();
    void edgesOfTheMonths_data();
    void edgesOfTheMonths();
    void listAndStatisticsShowTheSameFigures();
    void dayOfTheDateChangesNoFigure();
    void emptyRegisterGivesNoRows();
    void lastRowBringsTheTotalsIntoView();
    void opensWithTodayAndRetrievesOnActivation();
    void retrievesOnActivationNotOnTyping();
    void notADateIsRefused_data();
    void notADateIsRefused();
    void reportIsReadThroughAccessibility();

private:
    // Gives null when the card cannot be added, so callers check the pointer before using it.
    std::unique_ptr<AssetReportWindow> openWorkedExample(const QString& view);

    std::unique_ptr<ReportRegister> register_;  // a new one for each test
};

void TstAssetReportWindows::init() {
    register_ = std::make_unique<ReportRegister>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
}

// 12000 over 5 years at 5 %, straight-line, in use from March, for December.
std::unique_ptr<AssetReportWindow> TstAssetReportWindows::openWorkedExample(const QString& view) {
    if (!register_->add({{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 12000.0,
                          0.05, kStraight}}))
        return nullptr;
    auto window = openWindow(*register_, view);
    retrieveFor(window.get(), QDate(2026, 12, 20));
    return window;
}

void TstAssetReportWindows::workedExample() {
    auto window = openWorkedExample(u"dw_pelxtj"_s);
    QVERIFY(window);
    DataViewControl* dw = window->report();
    QCOMPARE(dw->rowcount(), 1);
    // 12 - 3 - 1 = 8 months at 190.00 make 1520.00, and 12000 - 1520 - 190 leaves 10290.00.
    QCOMPARE(shownFigures(dw, 1), (QStringList{u"8"_s, u"1520.00"_s, u"190.00"_s, u"10290.00"_s}));
    QCOMPARE(dw->store().displayText(1, dw->store().columnNumber(u"折旧率"_s)), u"5%"_s);
    QCOMPARE(totalUnder(dw, u"固定资产编号"_s), u"合计："_s);
    QCOMPARE(totalUnder(dw, u"原值"_s), u"12000.00"_s);
    QCOMPARE(totalUnder(dw, u"lj"_s), u"1520.00"_s);
    QCOMPARE(totalUnder(dw, u"by"_s), u"190.00"_s);
    QCOMPARE(totalUnder(dw, u"jz"_s), u"10290.00"_s);
}

void TstAssetReportWindows::figuresFollowTheFormulas_data() {
    QTest::addColumn<QDate>("rq");
    QTest::newRow("before every asset") << QDate(2014, 6, 15);
    QTest::newRow("among them") << QDate(2022, 7, 1);
    QTest::newRow("after most") << QDate(2031, 2, 28);
    // The latest random start is December 2030, 179 months before this date by the formula, and
    // the longest life is 120 months, so none of the random cards is charged any more.
    QTest::newRow("past every useful life") << QDate(2045, 12, 31);
}

// Every row against the formulas, and the totals as the sums of the unrounded
// figures that have a value.
void TstAssetReportWindows::figuresFollowTheFormulas() {
    QFETCH(QDate, rq);
    ReportRegister& r = *register_;
    QList<Asset> assets = randomRegister();
    // The edge cards count back from rq, so they are made anew for each data row.
    assets << edgeCases(rq, assets.size());
    QVERIFY(r.add(assets));
    auto window = openWindow(r, u"dw_pelxtj"_s);
    retrieveFor(window.get(), rq);
    DataViewControl* dw = window->report();
    QCOMPARE(dw->rowcount(), assets.size());
    for (int row = 1; row <= dw->rowcount(); ++row) {
        const QString code = dw->getitemstring(row, u"固定资产编号"_s);
        // The order of the rows is not relied on: the card is looked up by the number in its code,
        // A0042 being index 42.
        const Asset& asset = assets.at(code.mid(1).toInt());
        QCOMPARE(shownFigures(dw, row), expectedFigures(asset, rq));
    }
    // Adds the numbers behind the texts, since a sum of rounded figures could differ from the
    // total by some cents. Rows without a value count as 0.
    double jz = 0.0;
    for (int row = 1; row <= dw->rowcount(); ++row)
        jz += dw->getitemnumber(row, u"jz"_s).value_or(0.0);
    QCOMPARE(totalUnder(dw, u"jz"_s), Decimal::fromDouble(jz).toString());
}

void TstAssetReportWindows::edgesOfTheMonths_data() {
    // 36000 over 3 years at 5 %: a monthly amount of 950.
    QTest::addColumn<int>("card");  // the index among edgeCases()
    QTest::addColumn<QStringList>("figures");
    // 36000 - (-950) - 950 = 36000: the negative accumulated figure and the month's charge cancel
    // out.
    QTest::newRow("straight, month of use")
        << 0 << QStringList{u"-1"_s, u"-950.00"_s, u"950.00"_s, u"36000.00"_s};
    QTest::newRow("straight, month after")
        << 1 << QStringList{u"0"_s, u"0.00"_s, u"950.00"_s, u"35050.00"_s};
    // Card 3 started 37 months back, which is month 36 of 36 and still charged: 36 × 950 = 34200,
    // leaving 36000 - 34200 - 950 = 850.
    QTest::newRow("straight, last month charged")
        << 3 << QStringList{u"36"_s, u"34200.00"_s, u"950.00"_s, u"850.00"_s};
    QTest::newRow("straight, past the life")
        << 4 << QStringList{u"37"_s, u"35150.00"_s, u"0.00"_s, u"850.00"_s};
    // 1 % of 36000 is 360, and divided by -1 it is added: 950 + 360 = 1310.
    QTest::newRow("sum of years, month of use")
        << 5 << QStringList{u"-1"_s, u"-950.00"_s, u"1310.00"_s, u"35640.00"_s};
    // 360 / 0 has no finite result, so the month's charge and the net value are empty, while the
    // accumulated figure is 0 × 950.
    QTest::newRow("sum of years, month after divides by 0")
        << 6 << QStringList{u"0"_s, u"0.00"_s, QString(), QString()};
    QTest::newRow("sum of years, second month")
        << 7 << QStringList{u"1"_s, u"950.00"_s, u"590.00"_s, u"34460.00"_s};
    QTest::newRow("other method, month of use")
        << 10 << QStringList{u"-1"_s, u"-950.00"_s, u"1670.00"_s, u"35280.00"_s};
    // 2 % of 36000 is 720: 950 - 720 = 230, and 36000 - 950 - 230 = 34820.
    QTest::newRow("other method, second month")
        << 12 << QStringList{u"1"_s, u"950.00"_s, u"230.00"_s, u"34820.00"_s};
}

void TstAssetReportWindows::edgesOfTheMonths() {
    QFETCH(int, card);
    QFETCH(QStringList, figures);
    const QDate rq(2026, 6, 15);
    // The card must be made with the same rq the window retrieves for, as its start is counted
    // back from it.
    QVERIFY(register_->add({edgeCases(rq, 0).at(card)}));
    auto window = openWindow(*register_, u"dw_pelxqd"_s);
    retrieveFor(window.get(), rq);
    QCOMPARE(shownFigures(window->report(), 1), figures);
}

void TstAssetReportWindows::listAndStatisticsShowTheSameFigures() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(randomRegister()));
    auto list = openWindow(r, u"dw_pelxqd"_s);
    auto statistics = openWindow(r, u"dw_pelxtj"_s);
    const QDate rq(2024, 5, 9);
    retrieveFor(list.get(), rq);
    retrieveFor(statistics.get(), rq);
    DataViewControl* a = list->report();
    DataViewControl* b = statistics->report();
    QCOMPARE(a->rowcount(), b->rowcount());
    // Columns are compared by number, so both views must have the same columns in the same order.
    for (int row = 1; row <= a->rowcount(); ++row)
        for (int c = 1; c <= a->columnCount(); ++c)
            QCOMPARE(a->store().displayText(row, c), b->store().displayText(row, c));
    // Only the statistics have a totals line.
    QCOMPARE(a->findChild<QTableView*>()->model()->rowCount(), a->rowcount());
    QCOMPARE(b->findChild<QTableView*>()->model()->rowCount(), b->rowcount() + 1);
}

void TstAssetReportWindows::dayOfTheDateChangesNoFigure() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(randomRegister()));
    auto window = openWindow(r, u"dw_pelxtj"_s);
    DataViewControl* dw = window->report();
    retrieveFor(window.get(), QDate(2023, 1, 1));
    // The texts are kept before the second retrieval replaces the rows.
    QList<QStringList> first;
    for (int row = 1; row <= dw->rowcount(); ++row) first << shownFigures(dw, row);
    const QString total = totalUnder(dw, u"jz"_s);
    retrieveFor(window.get(), QDate(2023, 1, 31));
    for (int row = 1; row <= dw->rowcount(); ++row)
        QCOMPARE(shownFigures(dw, row), first.at(row - 1));
    QCOMPARE(totalUnder(dw, u"jz"_s), total);
}

void TstAssetReportWindows::emptyRegisterGivesNoRows() {
    ReportRegister& r = *register_;
    auto window = openWindow(r, u"dw_pelxtj"_s);
    QCOMPARE(window->report()->rowcount(), 0);
    // Without rows the totals line is still there, its sum 0.00 rather than empty.
    QCOMPARE(totalUnder(window->report(), u"固定资产编号"_s), u"合计："_s);
    QCOMPARE(totalUnder(window->report(), u"jz"_s), u"0.00"_s);
    QVERIFY(r.messages().shown().isEmpty());
}

void TstAssetReportWindows::lastRowBringsTheTotalsIntoView() {
    QVERIFY(register_->add(randomRegister()));
    auto window = openWindow(*register_, u"dw_pelxtj"_s);
    auto* grid = window->report()->findChild<QTableView*>();
    const QModelIndex totals = grid->model()->index(grid->model()->rowCount() - 1, 0);
    // The totals must start out of sight, or the last check would hold without setrow() having
    // done anything.
    QVERIFY(!grid->viewport()->rect().intersects(grid->visualRect(totals)));
    // rowcount() leaves the totals line out, so this goes to the last asset.
    QCOMPARE(window->report()->setrow(window->report()->rowcount()), 1);
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(totals)));
}

void TstAssetReportWindows::opensWithTodayAndRetrievesOnActivation() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2020, 3, 10), 12000.0, 0.05, kStraight}}));
    auto window = openWindow(r, u"dw_pelxqd"_s);
    QCOMPARE(window->dateField()->text(), today().toString(u"yyyy-MM-dd"_s));
    QCOMPARE(window->focusWidget(), window->dateField());
    QCOMPARE(window->report()->rowcount(), 1);
    QCOMPARE(window->report()->store().retrievalArguments(), QVariantList{today()});
}

// As sheets of a frame: coming back to a sheet retrieves with the date then in
// its field; typing alone does not.
void TstAssetReportWindows::retrievesOnActivationNotOnTyping() {
    ReportRegister& r = *register_;
    QMdiArea area;
    area.resize(1200, 900);
    // The area takes both windows over with their sheets and deletes them, so no unique_ptr holds
    // them.
    auto* list = new AssetReportWindow(r.globals(), u"dw_pelxqd"_s);
    auto* statistics = new AssetReportWindow(r.globals(), u"dw_pelxtj"_s);
    QMdiSubWindow* listSheet = area.addSubWindow(list);
    QMdiSubWindow* statisticsSheet = area.addSubWindow(statistics);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    area.setActiveSubWindow(listSheet);
    QVERIFY(waitForRetrievals(list) && waitForRetrievals(statistics));
    // value(0) gives an invalid variant when there is no argument yet, so the comparison fails
    // instead of reading past the end of the list.
    const auto rq = [list] { return list->report()->store().retrievalArguments().value(0); };
    QCOMPARE(rq(), QVariant(today()));
    list->dateField()->setFocus();
    list->dateField()->selectAll();
    QTest::keyClicks(list->dateField(), u"20200115"_s);
    QCOMPARE(list->dateField()->text(), u"2020-01-15"_s);
    QCOMPARE(rq(), QVariant(today()));
    // The list has to lose its activation first, since coming back to it is what retrieves.
    area.setActiveSubWindow(statisticsSheet);
    area.setActiveSubWindow(listSheet);
    QVERIFY(waitForRetrievals(list) && waitForRetrievals(statistics));
    QCOMPARE(rq(), QVariant(QDate(2020, 1, 15)));
}

void TstAssetReportWindows::notADateIsRefused_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    const QString typings[] = {u"20260230"_s, u"20261301"_s, u"abc"_s, u"15.03.2026"_s, QString()};
    // Two views, five texts and four ways of leaving the field make 40 data rows.
    for (const QString& view : {u"dw_pelxqd"_s, u"dw_pelxtj"_s})
        for (const QString& typed : typings)
            for (const QString& how : {u"统计 clicked"_s, u"统计 pressed"_s, u"Tab"_s, u"Enter"_s})
                QTest::addRow("%s, \"%s\", %s", qPrintable(view), qPrintable(typed),
                              qPrintable(how))
                    << view << typed << how;
}

// The field goes back to the date of the figures, not to the date typed last,
// and the figures stay as they are.
void TstAssetReportWindows::notADateIsRefused() {
    QFETCH(QString, view);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    auto window = openWorkedExample(view);
    QVERIFY(window);
    DateMaskEdit* em_1 = window->dateField();
    auto* cb_1 = window->findChild<QPushButton*>(u"cb_1"_s);
    const QStringList figures = shownFigures(window->report(), 1);
    const auto typeOver = [em_1](const QString& text) {
        em_1->setFocus();
        em_1->selectAll();
        // The old date is deleted first because typing an empty text presses no key and would
        // leave it standing.
        QTest::keyClick(em_1, Qt::Key_Delete);
        QTest::keyClicks(em_1, text);
    };
    typeOver(u"20250630"_s);  // a date, left without "统计"
    // Leaves a valid date in the field that was never retrieved, so the check further down can
    // tell the date of the figures, 2026-12-20, from the one typed last, 2025-06-30.
    QTest::keyClick(em_1, Qt::Key_Tab);
    typeOver(typed);
    // Makes sure the field has not turned the typed text into a valid date, which would leave
    // nothing to refuse.
    QVERIFY(!QDate::fromString(em_1->text(), u"yyyy-MM-dd"_s).isValid());
    if (how == u"统计 clicked"_s)
        QTest::mouseClick(cb_1, Qt::LeftButton);
    else if (how == u"统计 pressed"_s)
        cb_1->click();  // as a screen reader presses it, the field keeping the keyboard
    else
        QTest::keyClick(em_1, how == u"Tab"_s ? Qt::Key_Tab : Qt::Key_Return);
    // Exactly one message, even for the mouse click, which can both take the focus from the field
    // and press the button.
    QCOMPARE(register_->messages().texts(), QStringList{u"请输入有效的日期(yyyy-mm-dd)"_s});
    QVERIFY(waitForRetrievals(window.get()));
    QCOMPARE(em_1->text(), u"2026-12-20"_s);
    QCOMPARE(window->report()->store().retrievalArguments(), QVariantList{QDate(2026, 12, 20)});
    QCOMPARE(shownFigures(window->report(), 1), figures);

    // and a date typed then is taken
    typeOver(u"20261020"_s);
    QTest::mouseClick(cb_1, Qt::LeftButton);
    QVERIFY(waitForRetrievals(window.get()));
    // Still the one message from before: the valid date adds none.
    QCOMPARE(register_->messages().texts().size(), 1);
    QCOMPARE(window->report()->store().retrievalArguments(), QVariantList{QDate(2026, 10, 20)});
}

void TstAssetReportWindows::reportIsReadThroughAccessibility() {
    auto window = openWorkedExample(u"dw_pelxtj"_s);
    QVERIFY(window);
    // Cells and headings are looked for below the grid, the label of the date field from the
    // window down, as it stands outside the grid.
    QWidget* grid = window->report()->findChild<QTableView*>();
    QVERIFY(exposes(grid, QAccessible::ColumnHeader, u"本月末账面净值"_s));
    QVERIFY(exposes(grid, QAccessible::Cell, u"10290.00"_s));
    QVERIFY(exposes(grid, QAccessible::Cell, u"合计："_s));
    QVERIFY(exposes(grid, QAccessible::Cell, u"12000.00"_s));
    QVERIFY(exposes(window.get(), QAccessible::StaticText, u"指定日期"_s));
}

// Defines main(), so this file is a test program of its own. The .moc file is included because the
// Q_OBJECT class stands in a .cpp.
QTEST_MAIN(TstAssetReportWindows)
#include "tst_asset_report_windows.moc"
