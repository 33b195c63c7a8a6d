// The statistics sorted and filtered: the totals line adds the rows shown and
// says so, the window says how many rows it shows, and a new retrieval keeps the
// sort and the filter.
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/export_dialog.h"
#include "dataview/widgets/filter_dialog.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/view_sort_filter.h"
#include "report_register.h"
#include "support/csv_reader.h"
#include "ui/date_mask_edit.h"
#include "window_fixture.h"
#include "windows/reports/asset_report_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QString kStraight = u"平均年限法"_s;

std::unique_ptr<AssetReportWindow> openStatistics(ReportRegister& r) {
    auto window = std::make_unique<AssetReportWindow>(r.globals(), u"dw_pelxtj"_s);
    window->resize(800, 400);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

void retrieveFor(AssetReportWindow* window, const QDate& rq) {
    window->dateField()->setDate(rq);
    window->findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitForRetrievals(window)) qWarning("the window's retrieval did not end");
}

QString totalUnder(DataViewControl* dw, const QString& column) {
    QAbstractItemModel* model = dw->findChild<QTableView*>()->model();
    const QModelIndex at =
        model->index(model->rowCount() - 1, dw->store().columnNumber(column) - 1);
    return at.data().toString();
}

QStringList shownCodes(DataViewControl* dw) {
    QStringList codes;
    const ShownRows& shown = dw->shownRows();
    for (qsizetype i = 0; i < shown.count(); ++i)
        codes << dw->store().displayText(shown.storeRow(i), 1);
    return codes;
}

}  // namespace

class TstReportFilter : public QObject {
    Q_OBJECT
private slots:
    void totalsAddTheRowsShown();
    void retrievalKeepsSortAndFilter();
    void exportAddsTheRowsItWrites();
};

void TstReportFilter::totalsAddTheRowsShown() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 12000.0, 0.05, kStraight},
         {u"ZC2"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 3000.0, 0.05, kStraight},
         {u"ZC3"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 500.25, 0.05, kStraight}}));
    auto window = openStatistics(r);
    retrieveFor(window.get(), QDate(2026, 12, 20));
    DataViewControl* dw = window->report();
    auto* filtering = dw->findChild<ViewSortFilter*>();
    QVERIFY(filtering);
    QCOMPARE(totalUnder(dw, u"原值"_s), u"15500.25"_s);
    filtering->filter({u"财务"_s, 0});
    QCOMPARE(shownCodes(dw), (QStringList{u"ZC2"_s, u"ZC3"_s}));
    QCOMPARE(totalUnder(dw, u"固定资产编号"_s), u"筛选合计："_s);
    QCOMPARE(totalUnder(dw, u"原值"_s), u"3500.25"_s);
    auto* state = dw->findChild<QLabel*>(u"filterState"_s);
    QVERIFY(state && state->isVisible());
    QCOMPARE(state->text(), u"已筛选：显示 2 / 3 行"_s);
    filtering->clearFilter();
    QCOMPARE(totalUnder(dw, u"固定资产编号"_s), u"合计："_s);
    QCOMPARE(totalUnder(dw, u"原值"_s), u"15500.25"_s);
    QVERIFY(!state->isVisible());
}

void TstReportFilter::retrievalKeepsSortAndFilter() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 100.0, 0.05, kStraight},
         {u"ZC2"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 300.0, 0.05, kStraight},
         {u"ZC3"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 200.0, 0.05, kStraight}}));
    auto window = openStatistics(r);
    DataViewControl* dw = window->report();
    dw->shownRows().sortBy(dw->store().columnNumber(u"原值"_s), false);
    dw->findChild<ViewSortFilter*>()->filter({u"财务"_s, 0});
    retrieveFor(window.get(), QDate(2026, 12, 20));
    QCOMPARE(shownCodes(dw), (QStringList{u"ZC2"_s, u"ZC3"_s}));
    QCOMPARE(totalUnder(dw, u"原值"_s), u"500.00"_s);
    QCOMPARE(dw->findChild<QLabel*>(u"filterState"_s)->text(), u"已筛选：显示 2 / 3 行"_s);
}

// A filtered export writes the rows shown, and its totals line adds those rows
// and says so, as the window's does.
void TstReportFilter::exportAddsTheRowsItWrites() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 12000.0, 0.05, kStraight},
         {u"ZC2"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 3000.0, 0.05, kStraight},
         {u"ZC3"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 500.25, 0.05, kStraight}}));
    auto window = openStatistics(r);
    retrieveFor(window.get(), QDate(2026, 12, 20));
    DataViewControl* dw = window->report();
    dw->findChild<ViewSortFilter*>()->filter({u"财务"_s, 0});
    auto* output = window->findChild<ViewOutput*>();
    QVERIFY(output);
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"stats.csv"_s);
    QVERIFY(output->exportTo({path, ExportFileType::Csv}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QString> text = decodeUtf8WithMark(file.readAll());
    QVERIFY(text);
    const std::optional<QList<QStringList>> rows = readCsv(*text);
    QVERIFY(rows);
    QCOMPARE(rows->size(), 4);  // labels, two assets, totals
    QCOMPARE(rows->at(1).first(), u"ZC2"_s);
    QCOMPARE(rows->at(2).first(), u"ZC3"_s);
    const int cost = int(rows->first().indexOf(u"原值"_s));
    QVERIFY(cost > 0);
    QCOMPARE(rows->last().first(), u"筛选合计："_s);
    QCOMPARE(rows->last().at(cost), u"3500.25"_s);
}

QTEST_MAIN(TstReportFilter)
#include "tst_report_filter.moc"
