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
#include "support/pdf_reader.h"
#include "support/xlsx_reader.h"
#include "ui/date_mask_edit.h"
#include "window_fixture.h"
#include "windows/reports/asset_report_window.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Shared by every card added in these tests, so the three cards of a test differ only in code,
// department and 原值.
const QString kStraight = u"平均年限法"_s;

// Returns with the window's opening retrieval ended, so a test can read its rows at once. A wait
// that runs out only warns, because the Qt Test check macros return without a value and cannot
// stand in a function that returns one; the comparisons of the test then fail. The caller owns the
// window, and each test declares it after the register it was given, so the window is destroyed
// first.
std::unique_ptr<AssetReportWindow> openStatistics(ReportRegister& r) {
    auto window = std::make_unique<AssetReportWindow>(r.globals(), u"dw_pelxtj"_s);
    window->resize(800, 400);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window did not become active");
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

// The date has to be in the field before cb_1 is clicked. The wait that follows lets the caller
// compare rows straight away, without reading those of the retrieval before.
void retrieveFor(AssetReportWindow* window, const QDate& rq) {
    window->dateField()->setDate(rq);
    window->findChild<QPushButton*>(u"cb_1"_s)->click();
    if (!waitForRetrievals(window)) qWarning("the window's retrieval did not end");
}

// Reads the totals line as the last row of the grid's model, so it finds it whatever the filter
// leaves: row 3 with three assets shown, row 2 with two. Store columns count from 1 and model
// columns from 0, hence the 1 taken off.
QString totalUnder(DataViewControl* dw, const QString& column) {
    QAbstractItemModel* model = dw->findChild<QTableView*>()->model();
    const QModelIndex at =
        model->index(model->rowCount() - 1, dw->store().columnNumber(column) - 1);
    return at.data().toString();
}

// Walks the rows in the order shown, not in store order. storeRow() turns a shown position,
// counted from 0, into the store row that displayText() takes, so both the sort and the filter are
// visible in the list returned.
QStringList shownCodes(DataViewControl* dw) {
    QStringList codes;
    const ShownRows& shown = dw->shownRows();
    for (qsizetype i = 0; i < shown.count(); ++i)
        codes << dw->store().displayText(shown.storeRow(i), 1);
    return codes;
}

// The first and the cost column of every line of the file, as its own reader
// reads it: the labels, the assets, the totals.
QList<QStringList> codesAndCosts(const QString& path, ExportFileType type) {
    // Stays empty when the file cannot be opened, decoded or parsed, so a failed export shows up
    // as a failed comparison in the caller.
    QList<QStringList> lines;
    if (type == ExportFileType::Xlsx) {
        const std::optional<QJsonObject> book = readXlsx(path);
        if (!book) return {};
        const QJsonArray rows =
            (*book)[u"sheets"_s].toArray().first().toObject()[u"rows"_s].toArray();
        for (const QJsonValue& row : rows) {
            const QJsonArray cells = row.toArray();
            // Index 11 is the twelfth column, which the expected labels of the tests name 原值. A
            // workbook holds the cost as a number, so it is written with two decimals here to
            // match the CSV text: 3000 becomes "3000.00". The label line holds a string there,
            // which is passed on as it is.
            const QJsonValue cost = cells.at(11).toObject()[u"value"_s];
            lines << QStringList{
                cells.at(0).toObject()[u"value"_s].toString(),
                cost.isDouble() ? QString::number(cost.toDouble(), 'f', 2) : cost.toString()};
        }
        return lines;
    }
    // Every type but Xlsx gets here and is read as CSV: Csv as UTF-8 with its mark, any other as
    // GBK. A PDF must not be passed in; the export test reads that with pdfPageTexts(). Each CSV
    // line needs twelve fields or more, since at(11) requires the index to exist.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const std::optional<QString> text =
        type == ExportFileType::Csv ? decodeUtf8WithMark(bytes) : decodeGbk(bytes);
    if (!text) return {};
    for (const QStringList& row : readCsv(*text).value_or(QList<QStringList>{}))
        lines << QStringList{row.at(0), row.at(11)};
    return lines;
}

// Call this before the call that opens the dialog. That call blocks in the dialog's own event
// loop, and the zero timer fires inside that loop, when the dialog is the active modal widget. The
// function is captured by value because it runs after this helper has returned; the callers'
// lambdas may refer to their locals, which live until the blocking call is over.
void answerDialog(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer(*dialog);
        // An answer that returns early leaves the dialog open, and the test would hang in its
        // event loop. After an accept the dialog is already hidden and this does nothing.
        if (dialog->isVisible()) dialog->reject();
    });
}

}  // namespace

// Each test builds its own register of three cards, opens the statistics on it and filters on 财务,
// which is part of the department of ZC2 and ZC3 but not of ZC1. Two rows of three therefore
// remain, and the expected sums follow from the costs given to the cards. The tests share no state
// and can run in any order.
class TstReportFilter : public QObject {
    Q_OBJECT
private slots:
    void totalsAddTheRowsShown();
    void retrievalKeepsSortAndFilter();
    void exportAddsTheRowsItWrites();
    void exportChoosesFilteredOrAllRows_data();
    void exportChoosesFilteredOrAllRows();
    void dialogOffersFilteredRows();
};

// Unfiltered, the total is 12000 + 3000 + 500.25 = 15500.25; with ZC1 filtered out it is 3000 +
// 500.25 = 3500.25. Clearing the filter has to bring back both the first sum and the plain label.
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
    // The same label is read again after clearFilter(), so the control has to hide it and not
    // delete it. isVisible() is true only while the window around it is shown too, which
    // openStatistics() sees to.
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
    // The sort and the filter are set on the rows of the opening retrieval, before the second one
    // replaces them. The flag is false for descending order; the export test passes true and
    // expects the lowest cost first.
    dw->shownRows().sortBy(dw->store().columnNumber(u"原值"_s), false);
    dw->findChild<ViewSortFilter*>()->filter({u"财务"_s, 0});
    retrieveFor(window.get(), QDate(2026, 12, 20));
    QCOMPARE(shownCodes(dw), (QStringList{u"ZC2"_s, u"ZC3"_s}));
    // 300 + 200 for the two rows of 财务部. Had the retrieval dropped the filter, ZC1 would bring
    // this to 600.00.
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
    // Declared before the file that is opened in it, so the file is closed before the folder is
    // removed on leaving the test. Windows does not delete a file that is still open.
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"stats.csv"_s);
    // Names no choice of rows, so this covers what an export does by default while a filter is
    // active: it writes the filtered rows.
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
    // Finds the column by its label. indexOf() gives -1 for a missing label, and 0 is the column
    // of the codes and of the totals label, so only a position above 0 can be right.
    const int cost = int(rows->first().indexOf(u"原值"_s));
    QVERIFY(cost > 0);
    QCOMPARE(rows->last().first(), u"筛选合计："_s);
    QCOMPARE(rows->last().at(cost), u"3500.25"_s);
}

// Makes eight rows, four file types with two choices each, and expects the same content of every
// type. The label line comes first in each list; the PDF check leaves it out.
void TstReportFilter::exportChoosesFilteredOrAllRows_data() {
    QTest::addColumn<ExportFileType>("type");
    QTest::addColumn<bool>("filteredOnly");
    QTest::addColumn<QList<QStringList>>("written");
    const QStringList labels{u"固定资产编号"_s, u"原值"_s};
    // The test sorts on 原值 ascending, so ZC3 with 500.25 stands before ZC2 with 3000.00, the
    // reverse of the order in which they were added.
    const QList<QStringList> filtered{
        labels, {u"ZC3"_s, u"500.25"_s}, {u"ZC2"_s, u"3000.00"_s}, {u"筛选合计："_s, u"3500.25"_s}};
    // ZC1 has the highest cost and comes last. Its return also changes the totals label back to
    // the unfiltered one.
    const QList<QStringList> all{labels,
                                 {u"ZC3"_s, u"500.25"_s},
                                 {u"ZC2"_s, u"3000.00"_s},
                                 {u"ZC1"_s, u"12000.00"_s},
                                 {u"合计："_s, u"15500.25"_s}};
    const QList<std::pair<const char*, ExportFileType>> types{{"XLSX", ExportFileType::Xlsx},
                                                              {"CSV", ExportFileType::Csv},
                                                              {"CSV GBK", ExportFileType::CsvGbk},
                                                              {"PDF", ExportFileType::Pdf}};
    for (const auto& [name, type] : types) {
        QTest::addRow("%s, filtered rows", name) << type << true << filtered;
        QTest::addRow("%s, all rows", name) << type << false << all;
    }
}

// Sorted on 原值 and filtered on 财务: the filtered rows alone, or every row in
// the same order with the totals over all of them.
void TstReportFilter::exportChoosesFilteredOrAllRows() {
    QFETCH(ExportFileType, type);
    QFETCH(bool, filteredOnly);
    QFETCH(QList<QStringList>, written);
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 12000.0, 0.05, kStraight},
         {u"ZC2"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 3000.0, 0.05, kStraight},
         {u"ZC3"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 500.25, 0.05, kStraight}}));
    auto window = openStatistics(r);
    retrieveFor(window.get(), QDate(2026, 12, 20));
    DataViewControl* dw = window->report();
    // Sorting ascending gives an order that differs from the order of adding, so a file written in
    // store order would not match.
    dw->shownRows().sortBy(dw->store().columnNumber(u"原值"_s), true);
    dw->findChild<ViewSortFilter*>()->filter({u"财务"_s, 0});
    const QTemporaryDir folder;
    const QString path = folder.filePath(type == ExportFileType::Xlsx  ? u"stats.xlsx"_s
                                         : type == ExportFileType::Pdf ? u"stats.pdf"_s
                                                                       : u"stats.csv"_s);
    QVERIFY(window->findChild<ViewOutput*>()->exportTo({path, type, filteredOnly}));
    if (type != ExportFileType::Pdf) {
        QCOMPARE(codesAndCosts(path, type), written);
    } else {
        const std::optional<QStringList> pages = pdfPageTexts(path);
        QVERIFY(pages);
        const QString text = pages->join(u'\n');
        // A PDF gives only running text, so each word is looked for from the place where the word
        // before it was found. This checks the order of the rows and that the totals come after
        // them, not just that the words occur.
        qsizetype at = 0;
        for (const QStringList& line : written.mid(1)) {
            for (const QString& word : line) {
                at = text.indexOf(word, at);
                QVERIFY2(at >= 0, qPrintable(word));
            }
        }
        // The search above would pass over a row too many, so the absence of ZC1 from a filtered
        // file is checked by itself.
        QCOMPARE(text.contains(u"ZC1"_s), !filteredOnly);
    }
    // The window still shows what it showed.
    QCOMPARE(shownCodes(dw), (QStringList{u"ZC3"_s, u"ZC2"_s}));
    // Also holds after an export of all rows: the choice applies to the file and leaves the
    // window's own filter and totals alone.
    QCOMPARE(totalUnder(dw, u"原值"_s), u"3500.25"_s);
}

// With a filter active the file dialog asks which rows to write and says how
// many each writes; without one it does not ask.
void TstReportFilter::dialogOffersFilteredRows() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(
        {{u"ZC1"_s, u"行政部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 12000.0, 0.05, kStraight},
         {u"ZC2"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 3000.0, 0.05, kStraight},
         {u"ZC3"_s, u"财务部"_s, u"管理费用"_s, 5, QDate(2026, 3, 10), 500.25, 0.05, kStraight}}));
    auto window = openStatistics(r);
    DataViewControl* dw = window->report();
    auto* output = window->findChild<ViewOutput*>();
    const QTemporaryDir folder;
    // Starts as true so that the test fails if the dialog never opens and the answer never runs.
    // This first answer leaves the dialog open, and answerDialog() rejects it, so no file is
    // written.
    bool asked = true;
    answerDialog([&](QFileDialog& dialog) { asked = dialog.findChild<QGroupBox*>() != nullptr; });
    output->exportRows();
    QVERIFY(!asked);

    dw->findChild<ViewSortFilter*>()->filter({u"财务"_s, 0});
    QStringList offered;
    answerDialog([&](QFileDialog& dialog) {
        auto* filtered = dialog.findChild<QRadioButton*>(u"filteredRows"_s);
        auto* all = dialog.findChild<QRadioButton*>(u"allRows"_s);
        // Without both buttons nothing is added to the list, and the comparison after the export
        // fails.
        if (!filtered || !all) return;
        offered << filtered->text() << all->text();
        // The filtered rows have to be the choice made beforehand. If they are not, the dialog is
        // rejected, no file appears and the last comparison of the test finds 0 lines.
        if (!filtered->isChecked()) return;
        all->setChecked(true);
        dialog.setDirectory(folder.path());
        dialog.selectNameFilter(exportNameFilters().at(1));
        dialog.selectFile(u"stats.csv"_s);
        // accept() is protected in QFileDialog but public in QDialog. Calling it through the base
        // class is allowed and, the method being virtual, still runs the file dialog's own
        // version.
        static_cast<QDialog&>(dialog).accept();
    });
    output->exportRows();
    QCOMPARE(offered, (QStringList{u"只导出筛选后的行（2 行）"_s, u"导出全部行（3 行）"_s}));
    // Labels, three assets and the totals: choosing all rows wrote ZC1 as well, although the
    // filter was active.
    QCOMPARE(codesAndCosts(folder.filePath(u"stats.csv"_s), ExportFileType::Csv).size(), 5);
}

// The generated .moc file has to be included after the class, because a class with Q_OBJECT that
// is defined in a source file has its meta-object code there.
QTEST_MAIN(TstReportFilter)
#include "tst_report_filter.moc"
