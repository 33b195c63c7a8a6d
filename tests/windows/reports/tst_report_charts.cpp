// The charts of the statistics and of the allocation table: the asset chart
// states the book values and monthly depreciation of the asset's schedule and
// follows the current row through sorting and filtering; the allocation chart's
// shares add up to the table's total of this month's depreciation; the dock is
// hidden at first and gives the view its width back when hidden; the charts are
// read by a screen reader, printed after their report while shown and written
// alone to PNG and PDF files, each read back by a reader of its own.
#include "dataview/core/report_data.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "depreciation/schedule.h"
#include "report_register.h"
#include "support/pdf_reader.h"
#include "ui/date_mask_edit.h"
#include "windows/charts/allocation_chart.h"
#include "windows/charts/asset_chart.h"
#include "windows/charts/chart_dock.h"
#include "windows/charts/chart_file.h"
#include "windows/reports/allocation_window.h"
#include "windows/reports/asset_report_window.h"
#include "windows/reports/reports_windows.h"

#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineSeries>
#include <QPieSeries>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QDate kReportDate(2026, 6, 15);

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
    a.storedThisMonth = value / 100.0;
    return a;
}

// Three methods, and values that leave thirds of a cent.
QList<Asset> threeAssets() {
    return {card(u"B1"_s, u"平均年限法"_s, 3, QDate(2025, 3, 15), 12000.00),
            card(u"A2"_s, u"年数总和法"_s, 2, QDate(2025, 11, 2), 1000.01),
            card(u"C3"_s, u"双倍余额递减法"_s, 1, QDate(2026, 1, 31), 777.77)};
}

std::unique_ptr<QWidget> openStatistics(ReportRegister& r) {
    const WindowCatalog catalog = reportWindows();
    std::unique_ptr<QWidget> window(findWindow(catalog, u"w_pelxtj"_s)->make(r.globals()));
    window->resize(900, 460);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    auto* statistics = static_cast<AssetReportWindow*>(window.get());
    statistics->dateField()->setDate(kReportDate);
    statistics->findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

std::unique_ptr<AllocationWindow> openAllocation(ReportRegister& r) {
    auto window = std::make_unique<AllocationWindow>(r.globals());
    window->setWindowTitle(u"折旧费用分配表"_s);
    window->show();
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

DataViewControl* dw_1(QWidget* window) {
    return window->findChild<DataViewControl*>(u"dw_1"_s);
}

ChartDock* dockOf(QWidget* window) {
    return window->findChild<ChartDock*>();
}

// What a screen reader reads of the chart.
QString readDescription(ChartDock* dock) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(dock->view());
    return node ? node->text(QAccessible::Description) : QString();
}

// The chart's name as a reader reads it, with its role.
QString readName(ChartDock* dock) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(dock->view());
    if (!node) return {};
    return node->text(QAccessible::Name) +
           (node->role() == QAccessible::Chart ? u" (chart)"_s : u""_s);
}

int rowOf(DataViewControl* dw, const QString& code) {
    for (int row = 1; row <= dw->rowcount(); ++row)
        if (dw->getitemstring(row, u"固定资产编号"_s) == code) return row;
    return 0;
}

DepreciationInputs inputsOf(const Asset& a) {
    return {a.start, a.life, a.value, a.rate, a.method};
}

QString cents(double value) {
    const QString text = QString::number(value, 'f', 2);
    return text == u"-0.00"_s ? u"0.00"_s : text;
}

// The "各月" part of a description: month -> (本月折旧, 本月末账面净值) as written.
QMap<QString, QPair<QString, QString>> statedMonths(const QString& description) {
    QMap<QString, QPair<QString, QString>> months;
    const qsizetype from = description.indexOf(u"本月末账面净值："_s);
    if (from < 0) return months;
    QString list = description.mid(from + 8);
    list.chop(1);  // the closing "。"
    for (const QString& entry : list.split(u'；')) {
        const QStringList parts = entry.split(u' ');
        if (parts.size() != 2) return {};
        const QStringList figures = parts.at(1).split(u'、');
        if (figures.size() != 2) return {};
        months.insert(parts.at(0), {figures.at(0), figures.at(1)});
    }
    return months;
}

QLineSeries* lineNamed(QChart* chart, const QString& name) {
    for (QAbstractSeries* series : chart->series())
        if (series->name() == name) return qobject_cast<QLineSeries*>(series);
    return nullptr;
}

// What `file` (libmagic) says of a file, not Qt's own reader.
QString fileSays(const QString& path) {
    QProcess file;
    file.start(u"file"_s, {u"-b"_s, path});
    if (!file.waitForFinished()) return {};
    return QString::fromUtf8(file.readAllStandardOutput()).trimmed();
}

}  // namespace

class TstReportCharts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void assetChartStatesItsSchedule_data();
    void assetChartStatesItsSchedule();
    void assetChartFollowsTheCurrentRow();
    void allocationSharesAddToThisMonthsTotal();
    void dockHiddenAtFirstAndGivesTheWidthBack();
    void chartWrittenAloneToPngAndPdf();
    void reportPdfEndsWithTheChartWhileShown_data();
    void reportPdfEndsWithTheChartWhileShown();

private:
    std::unique_ptr<ReportRegister> register_;
};

void TstReportCharts::init() {
    register_ = std::make_unique<ReportRegister>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
}

void TstReportCharts::assetChartStatesItsSchedule_data() {
    QTest::addColumn<int>("asset");
    QTest::newRow("平均年限法") << 0;
    QTest::newRow("年数总和法") << 1;
    QTest::newRow("other method, a year's life") << 2;
}

// Every month of the useful life as the schedule has it, this month as the
// grid shows it, and the chart's lines through the same values.
void TstReportCharts::assetChartStatesItsSchedule() {
    QFETCH(int, asset);
    const Asset a = threeAssets().at(asset);
    QVERIFY(register_->add(threeAssets()));
    auto window = openStatistics(*register_);
    DataViewControl* dw = dw_1(window.get());
    ChartDock* dock = dockOf(window.get());
    QVERIFY(dock);
    QCOMPARE(dw->setrow(rowOf(dw, a.code)), 1);

    const std::vector<ScheduleMonth> schedule = usefulLifeSchedule(inputsOf(a));
    QVERIFY(!schedule.empty());
    const QString description = readDescription(dock);
    const auto stated = statedMonths(description);
    QCOMPARE(stated.size(), qsizetype(schedule.size()));
    for (const ScheduleMonth& month : schedule) {
        const QString key = month.month.toString(u"yyyy-MM"_s);
        QVERIFY2(stated.contains(key), qPrintable(key));
        QCOMPARE(stated.value(key).first, month.figures.by ? cents(*month.figures.by) : u"无"_s);
        QCOMPARE(stated.value(key).second, month.figures.jz ? cents(*month.figures.jz) : u"无"_s);
    }
    const int row = rowOf(dw, a.code);
    const QString shown = u"2026-06 本月折旧 %1，本月末账面净值 %2"_s.arg(
        dw->store().displayText(row, dw->store().columnNumber(u"by"_s)),
        dw->store().displayText(row, dw->store().columnNumber(u"jz"_s)));
    QVERIFY2(description.startsWith(a.code + u" 折旧图。"_s + shown), qPrintable(description));
    QCOMPARE(readName(dock), u"折旧图 (chart)"_s);

    QChart* chart = dock->view()->chart();
    QLineSeries* bookValue = lineNamed(chart, u"本月末账面净值"_s);
    QVERIFY(bookValue);
    QList<double> expected;
    for (const ScheduleMonth& month : schedule)
        if (month.figures.jz) expected << *month.figures.jz;
    QList<double> drawn;
    for (const QPointF& point : bookValue->points()) drawn << point.y();
    QCOMPARE(drawn, expected);
}

// The chart shows the asset of the current row, the one the grid shows there
// after a sort; no asset while a filter hides that row.
void TstReportCharts::assetChartFollowsTheCurrentRow() {
    QVERIFY(register_->add(threeAssets()));
    auto window = openStatistics(*register_);
    DataViewControl* dw = dw_1(window.get());
    ChartDock* dock = dockOf(window.get());
    QCOMPARE(dw->setrow(rowOf(dw, u"B1"_s)), 1);
    QVERIFY(readDescription(dock).startsWith(u"B1 "_s));

    dw->shownRows().sortBy(dw->store().columnNumber(u"固定资产编号"_s), true);  // A2 B1 C3
    QVERIFY(readDescription(dock).startsWith(u"B1 "_s));
    auto* grid = dw->findChild<QTableView*>();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(dw->getitemstring(dw->getrow(), u"固定资产编号"_s), u"C3"_s);
    QVERIFY2(readDescription(dock).startsWith(u"C3 "_s), qPrintable(readDescription(dock)));
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QVERIFY2(readDescription(dock).startsWith(u"A2 "_s), qPrintable(readDescription(dock)));

    // A filter that hides the current row moves it to the row shown.
    dw->shownRows().filterBy(u"B1"_s, dw->store().columnNumber(u"固定资产编号"_s));
    QVERIFY2(readDescription(dock).startsWith(u"B1 "_s), qPrintable(readDescription(dock)));
    dw->shownRows().filterBy(u"没有这个"_s, 0);
    QCOMPARE(readDescription(dock), u"折旧图。没有选中的固定资产。"_s);
    QVERIFY(dock->view()->chart()->series().isEmpty());
    dw->shownRows().filterBy(QString(), 0);
    QCOMPARE(dw->getitemstring(dw->getrow(), u"固定资产编号"_s),
             readDescription(dock).section(u' ', 0, 0));
}

// Each category's subtotal of 本月折旧, its share of the total, and slices that
// add up to the grand total the table prints.
void TstReportCharts::allocationSharesAddToThisMonthsTotal() {
    QList<Asset> assets = threeAssets();
    assets[1].category = u"制造费用"_s;
    assets[1].department = u"车间"_s;
    assets << card(u"D4"_s, u"平均年限法"_s, 5, QDate(2024, 1, 1), 333.33);
    QVERIFY(register_->add(assets));
    auto window = openAllocation(*register_);
    ChartDock* dock = dockOf(window.get());
    QVERIFY(dock);
    const DataStore& store = window->report()->store();

    // 管理费用: 120.00 + 7.7777 + 3.3333; 制造费用: 10.0001
    ShownRows& shown = window->report()->shownRows();
    const QList<CategoryShare> shares = categoryShares(store, shown);
    QCOMPARE(shares.size(), 2);
    const ReportData report(store);
    double added = 0.0;
    for (const CategoryShare& share : shares) added += share.amount;
    QCOMPARE(added, report.sum(u"本月折旧"_s));
    QCOMPARE(cents(added), u"141.11"_s);

    QCOMPARE(readDescription(dock),
             u"本月折旧按折旧费用类别。本月折旧合计 141.11：管理费用 131.11（92.91%），"
             u"制造费用 10.00（7.09%）。"_s);
    QCOMPARE(readName(dock), u"折旧费用分配图 (chart)"_s);
    auto* pie = qobject_cast<QPieSeries*>(dock->view()->chart()->series().value(0));
    QVERIFY(pie);
    QCOMPARE(pie->count(), 2);
    QCOMPARE(pie->sum(), report.sum(u"本月折旧"_s));

    // Filtered, the shares are of the rows shown, and add to the filtered total.
    shown.filterBy(u"车间"_s, store.columnNumber(u"部门名称"_s));
    ReportData filtered(store);
    filtered.followShownRows(shown);
    QCOMPARE(categoryShares(store, shown).size(), 1);
    QCOMPARE(categoryShares(store, shown).first().amount, filtered.sum(u"本月折旧"_s));
    QCOMPARE(readDescription(dock),
             u"本月折旧按折旧费用类别。本月折旧筛选合计 10.00：制造费用 10.00（100.00%）。"_s);
}

void TstReportCharts::dockHiddenAtFirstAndGivesTheWidthBack() {
    QVERIFY(register_->add(threeAssets()));
    auto window = openStatistics(*register_);
    DataViewControl* dw = dw_1(window.get());
    ChartDock* dock = dockOf(window.get());
    const QRect designed = dw->geometry();
    QVERIFY(dock->isHidden());
    QAction* toggle = dock->toggleViewAction();
    QCOMPARE(toggle->text(), u"显示图表"_s);
    QVERIFY(!toggle->isChecked());

    toggle->trigger();
    QVERIFY(dock->isVisible());
    QCOMPARE(dw->geometry().topLeft(), designed.topLeft());
    QCOMPARE(dw->height(), designed.height());
    QVERIFY(dw->width() < designed.width());
    QVERIFY(dock->geometry().left() > dw->geometry().right());
    QCOMPARE(dock->geometry().right(), designed.right());
    // The chart comes in the tab order right after the view.
    QWidget* next = dw;
    while (next && next != dock->view() && next->objectName() != u"cb_2"_s)
        next = next->nextInFocusChain();
    QCOMPARE(next, dock->view());

    window->resize(window->size() + QSize(200, 50));
    QCOMPARE(dock->geometry().right(), designed.right() + 200);
    QCOMPARE(dw->height(), designed.height() + 50);

    toggle->trigger();
    QVERIFY(dock->isHidden());
    QCOMPARE(dw->geometry(), designed.adjusted(0, 0, 200, 50));
}

void TstReportCharts::chartWrittenAloneToPngAndPdf() {
    QVERIFY(register_->add(threeAssets()));
    auto window = openAllocation(*register_);
    ChartDock* dock = dockOf(window.get());
    const QString png = QDir::current().filePath(u"分配图.png"_s);
    QVERIFY(writeChartFile(dock->source(), {png, ChartFileType::Png}));
    QVERIFY2(fileSays(png).startsWith(u"PNG image data, 2000 x 1400"_s), qPrintable(fileSays(png)));

    const QString pdf = QDir::current().filePath(u"分配图.pdf"_s);
    QVERIFY(writeChartFile(dock->source(), {pdf, ChartFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(pdf);
    QVERIFY(pages);
    QCOMPARE(pages->size(), 1);
    const QString text = pages->first().simplified();
    QVERIFY2(text.contains(u"本月折旧按折旧费用类别"_s), qPrintable(text));
    QVERIFY2(text.contains(u"本月折旧合计 137.78：管理费用 137.78（100.00%）"_s), qPrintable(text));
    const QSizeF size = pdfPageSize(pdf);
    QVERIFY(size.width() > size.height());

    // A file that cannot be written is named, and nothing is left.
    const QString nowhere = QDir::current().filePath(u"没有的文件夹/图.png"_s);
    const Result failed = writeChartFile(dock->source(), {nowhere, ChartFileType::Png});
    QVERIFY(!failed);
    QVERIFY2(failed.error().contains(nowhere), qPrintable(failed.error()));
}

void TstReportCharts::reportPdfEndsWithTheChartWhileShown_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("chartTitle");
    QTest::newRow("statistics") << u"w_pelxtj"_s << u"B1 折旧图"_s;
    QTest::newRow("allocation") << u"w_zjfp"_s << u"本月折旧按折旧费用类别"_s;
}

// The report's own pages, then, while the chart is shown, a page of the chart
// with its figures.
void TstReportCharts::reportPdfEndsWithTheChartWhileShown() {
    QFETCH(QString, window);
    QFETCH(QString, chartTitle);
    QVERIFY(register_->add(threeAssets()));
    std::unique_ptr<QWidget> opened;
    if (window == u"w_pelxtj"_s)
        opened = openStatistics(*register_);
    else
        opened = openAllocation(*register_);
    DataViewControl* dw = dw_1(opened.get());
    dw->setrow(rowOf(dw, u"B1"_s));
    ChartDock* dock = dockOf(opened.get());
    auto* output = opened->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly);

    const QString hidden = QDir::current().filePath(u"hidden.pdf"_s);
    QVERIFY(output->exportTo({hidden, ExportFileType::Pdf}));
    const std::optional<QStringList> reportPages = pdfPageTexts(hidden);
    QVERIFY(reportPages);
    QVERIFY(!reportPages->join(u'\n').contains(chartTitle));

    dock->show();
    const QString shown = QDir::current().filePath(u"shown.pdf"_s);
    QVERIFY(output->exportTo({shown, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(shown);
    QVERIFY(pages);
    QCOMPARE(pages->size(), reportPages->size() + 1);
    QCOMPARE(pages->mid(0, reportPages->size()), *reportPages);
    const QString last = pages->last().simplified();
    QVERIFY2(last.contains(chartTitle), qPrintable(last));
    QVERIFY2(last.contains(dock->source().caption()), qPrintable(last));
}

QTEST_MAIN(TstReportCharts)
#include "tst_report_charts.moc"
