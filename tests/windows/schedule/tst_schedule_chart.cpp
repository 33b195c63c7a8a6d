// The chart beside the depreciation schedule: the asset of the current row with
// the book values and monthly depreciation the schedule shows for it, the row's
// month marked; it follows each new schedule, stands after it in the data area
// and prints after it while shown.
#include "dataview/core/data_store.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "depreciation/schedule.h"
#include "report_register.h"
#include "support/pdf_reader.h"
#include "text/runtime_functions.h"
#include "windows/charts/chart_dock.h"
#include "windows/charts/chart_source.h"
#include "windows/schedule/schedule_window.h"
#include "windows/schedule/schedule_windows.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineSeries>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Department, category and rate are the same for every card; the tests vary only what shapes the
// depreciation: method, life in years, start and value.
Asset card(const QString& code, const QString& method, int life, const QDate& start, double value) {
    Asset a;
    a.code = code;
    a.department = u"行政部"_s;
    a.category = u"管理费用"_s;
    a.life = life;
    a.start = start;
    a.value = value;
    a.rate = 0.05;
    a.method = method;
    return a;
}

// The two lives differ in length and lie within one period, so a single schedule from 2025-05 to
// 2027-06 covers both. S2 has an odd cent in its value, which leaves amounts that do not divide
// evenly.
QList<Asset> twoAssets() {
    return {card(u"S1"_s, u"平均年限法"_s, 2, QDate(2025, 5, 20), 24000.00),
            card(u"S2"_s, u"年数总和法"_s, 1, QDate(2025, 9, 1), 1000.01)};
}

// Asks isBusy() first, because a spy sees only signals sent after it was made and would wait in
// vain for a schedule that has already ended. After a minute without the signal, the state of the
// window decides.
bool waitFor(ScheduleWindow& window) {
    if (!window.isBusy()) return true;
    QSignalSpy finished(&window, &ScheduleWindow::finished);
    return finished.wait(60000) || !window.isBusy();
}

// Makes the window through the catalogue and not by its constructor. The cast is unchecked, so the
// entry w_zjmx has to exist and to build a ScheduleWindow; the unique_ptr takes over the raw
// pointer that make() returns.
std::unique_ptr<ScheduleWindow> openWindow(ReportRegister& r) {
    const WindowCatalog catalog = scheduleWindows();
    std::unique_ptr<ScheduleWindow> window(
        static_cast<ScheduleWindow*>(findWindow(catalog, u"w_zjmx"_s)->make(r.globals())));
    window->resize(1000, 600);
    window->show();
    if (!waitFor(*window)) qWarning("the first schedule did not end");
    return window;
}

// Sets the check box on every call, so the shape chosen by an earlier call does not carry over.
// The click comes last because it starts the schedule with what the fields hold by then.
void calculate(ScheduleWindow& window, const QDate& from, const QDate& to, bool byMonths = false) {
    window.findChild<QDateEdit*>(u"em_1"_s)->setDate(from);
    window.findChild<QDateEdit*>(u"em_2"_s)->setDate(to);
    window.findChild<QCheckBox*>(u"cbx_1"_s)->setChecked(byMonths);
    window.findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitFor(window)) qWarning("the schedule did not end");
}

// Reads the chart as a screen reader would, which lets the tests compare figures as text without
// looking at pixels. A view with no accessible interface gives an empty string, and the checks on
// its beginning then fail.
QString readDescription(ChartDock* dock) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(dock->view());
    return node ? node->text(QAccessible::Description) : QString();
}

// The row of the asset and month in dw_zjmx.
int rowOf(DataViewControl* dw, const QString& code, const QString& month) {
    // Rows count from 1, so the 0 returned when nothing matches can never be taken for a row.
    for (int row = 1; row <= dw->rowcount(); ++row)
        if (dw->getitemstring(row, u"固定资产编号"_s) == code &&
            dw->getitemstring(row, u"月份"_s) == month)
            return row;
    return 0;
}

// A figure as the schedule shows it, where the chart says 无 of an empty one.
QString shown(DataViewControl* dw, int row, const QString& column) {
    const QString text = dw->store().displayText(row, dw->store().columnNumber(column));
    return text.isEmpty() ? u"无"_s : text;
}

}  // namespace

// Qt Test runs init() before and cleanup() after every test and every data row, so each starts
// with an empty register of its own. The windows are locals of the tests and are gone by the time
// cleanup() drops the register they work on.
class TstScheduleChart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void statesTheBookValuesTheScheduleShows_data();
    void statesTheBookValuesTheScheduleShows();
    void followsEachNewSchedule();
    void printedAfterTheScheduleWhileShown();

private:
    std::unique_ptr<ReportRegister> register_;
};

// A failure here keeps Qt Test from running the test function, so the tests need not check the
// register again.
void TstScheduleChart::init() {
    register_ = std::make_unique<ReportRegister>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
}

void TstScheduleChart::statesTheBookValuesTheScheduleShows_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("month");
    QTest::newRow("平均年限法") << u"S1"_s << u"2026-02"_s;
    QTest::newRow("年数总和法, its last month") << u"S2"_s << u"2026-09"_s;
}

// Every month of the schedule over the asset's life reads in the chart as in
// the schedule's rows, and the row's own figures are those of the marked month.
void TstScheduleChart::statesTheBookValuesTheScheduleShows() {
    QFETCH(QString, code);
    QFETCH(QString, month);
    QVERIFY(register_->add(twoAssets()));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2025, 5, 1), QDate(2027, 6, 1));
    DataViewControl* dw = window->report();
    auto* dock = window->findChild<ChartDock*>();
    QVERIFY(dock);
    // The row has to be made current before the description is read, since the chart takes its
    // asset and its marked month from the current row.
    const int row = rowOf(dw, code, month);
    QVERIFY(row > 0);
    QCOMPARE(dw->setrow(row), 1);

    const QString description = readDescription(dock);
    QVERIFY2(description.startsWith(code + u" "_s), qPrintable(description));
    const QString marked = u"%1 本月折旧 %2，本月末账面净值 %3"_s.arg(
        month, shown(dw, row, u"by"_s), shown(dw, row, u"jz"_s));
    // The stops on both sides tie the match to the sentence about the marked month; the list of
    // all months further on is worded differently and is checked in the loop below.
    QVERIFY2(description.contains(u"。"_s + marked + u"；"_s), qPrintable(description));
    int months = 0;
    int drawn = 0;
    for (int r = 1; r <= dw->rowcount(); ++r) {
        if (dw->getitemstring(r, u"固定资产编号"_s) != code) continue;
        const QString inChart = u"%1 %2、%3"_s.arg(dw->getitemstring(r, u"月份"_s),
                                                   shown(dw, r, u"by"_s), shown(dw, r, u"jz"_s));
        // Parsing without a day gives the first of the month, which compares directly with the
        // first-of-month limits below.
        const QDate rowMonth = QDate::fromString(dw->getitemstring(r, u"月份"_s), u"yyyy-MM"_s);
        // The chart covers the useful life: from the month of use to the last month charged.
        const QDate start = code == u"S1"_s ? QDate(2025, 5, 1) : QDate(2025, 9, 1);
        const QDate last = code == u"S1"_s ? QDate(2027, 6, 1) : QDate(2026, 10, 1);
        if (rowMonth < start || rowMonth > last) continue;
        QVERIFY2(description.contains(inChart), qPrintable(inChart));
        ++months;
        if (shown(dw, r, u"jz"_s) != u"无"_s) ++drawn;  // the line has no point where jz is empty
    }
    // Life in months plus two: 24 + 2 for S1, from 2025-05 to 2027-06, and 12 + 2 for S2, from
    // 2025-09 to 2026-10. Without this count a loop that skipped every row would pass.
    QCOMPARE(months, code == u"S1"_s ? 26 : 14);
    // value(0) gives null for a chart without series, and the cast gives null for a series of
    // another kind, so both end at the check that follows. The first series has to be the book
    // value.
    auto* bookValue = qobject_cast<QLineSeries*>(dock->view()->chart()->series().value(0));
    QVERIFY(bookValue);
    QCOMPARE(bookValue->count(), drawn);
}

// A new schedule is a new control: the chart follows its rows, and stays after
// it in the data area.
void TstScheduleChart::followsEachNewSchedule() {
    QVERIFY(register_->add(twoAssets()));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2026, 1, 1), QDate(2026, 3, 1));
    auto* dock = window->findChild<ChartDock*>();
    window->report()->setrow(rowOf(window->report(), u"S2"_s, u"2026-02"_s));
    QVERIFY(readDescription(dock).startsWith(u"S2 "_s));

    calculate(*window, QDate(2026, 1, 1), QDate(2026, 3, 1), true);  // one row per asset
    // Asks the window for its control again, as the one used before the second schedule must not
    // be touched any more. The dock is kept through the change, so its pointer from above still
    // serves.
    DataViewControl* dw = window->report();
    auto* area = qobject_cast<QBoxLayout*>(window->dataArea()->layout());
    QCOMPARE(area->indexOf(dw), 0);
    QCOMPARE(area->indexOf(dock), 1);
    QCOMPARE(dw->setrow(1), 1);
    // A row of this shape stands for an asset and names no month, so the chart marks the current
    // month whatever period was calculated.
    const QString thisMonth = today().toString(u"yyyy-MM"_s);
    QVERIFY2(readDescription(dock).startsWith(u"S1 折旧图。"_s + thisMonth + u" 本月折旧"_s),
             qPrintable(readDescription(dock)));
    QCOMPARE(dw->setrow(2), 1);
    QVERIFY(readDescription(dock).startsWith(u"S2 "_s));

    dock->show();
    // Layouts are applied in the event loop, so the geometry is tried repeatedly and not read
    // straight after show() or hide().
    QTRY_VERIFY(dock->geometry().left() > dw->geometry().right());
    dock->hide();
    QTRY_COMPARE(dw->width(), window->dataArea()->width());
}

// Exports the same schedule twice, first with the dock hidden to learn how many pages the report
// takes by itself. The chart must then add exactly one page, at the end.
void TstScheduleChart::printedAfterTheScheduleWhileShown() {
    QVERIFY(register_->add(twoAssets()));
    auto window = openWindow(*register_);
    calculate(*window, QDate(2026, 1, 1), QDate(2026, 2, 1));
    // Makes the current asset S1, which the caption on the chart's page is compared with.
    window->report()->setrow(1);
    auto* dock = window->findChild<ChartDock*>();
    const QString hidden = QDir::current().filePath(u"明细表.pdf"_s);
    QVERIFY(window->output()->exportTo({hidden, ExportFileType::Pdf}));
    const std::optional<QStringList> reportPages = pdfPageTexts(hidden);
    QVERIFY(reportPages);

    dock->show();
    const QString withChart = QDir::current().filePath(u"明细表和图.pdf"_s);
    QVERIFY(window->output()->exportTo({withChart, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(withChart);
    QVERIFY(pages);
    QCOMPARE(pages->size(), reportPages->size() + 1);
    // Text taken from a PDF may be broken over lines. Folding all white space into single blanks
    // keeps a wrapped caption comparable.
    const QString last = pages->last().simplified();
    QVERIFY2(last.contains(u"S1 折旧图"_s), qPrintable(last));
    QVERIFY2(last.contains(dock->source().caption()), qPrintable(last));
}

QTEST_MAIN(TstScheduleChart)
#include "tst_schedule_chart.moc"
