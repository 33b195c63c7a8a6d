// The reports exported: the statistics and the allocation table written to
// files and read back by readers of their own, against the figures the
// windows show.
#include "dataview/widgets/column_widths.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "report_register.h"
#include "support/csv_reader.h"
#include "support/pdf_reader.h"
#include "support/xlsx_reader.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "windows/reports/allocation_window.h"
#include "windows/reports/asset_report_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Exports report windows to CSV, XLSX and PDF files, reads the files back and compares them with
// the window's store, with sums made from the cards, or with expected widths and page shapes. Each
// test starts from the four cards init() registers; the two tests of many pages add sixty more. A
// test shows its window, waits for the retrievals and only then exports, because the rows come
// from the retrieval. The helpers turn a file into lines of fields or into cells, with empty
// results where something is missing, so that the comparisons in the tests fail.
Asset asset(const QString& code, const QString& category, const QString& department, double value,
            const QString& method = u"平均年限法"_s) {
    Asset a;
    a.code = code;
    a.category = category;
    a.department = department;
    a.life = 5;
    a.start = QDate(2025, 3, 15);
    a.value = value;
    a.rate = 0.05;
    a.method = method;
    // For a value of 777.77 these come to 77.777 and 7.7777, finer than the two decimals a report
    // shows.
    a.storedAccumulated = value / 10.0;
    a.storedThisMonth = value / 100.0;
    return a;
}

// Figures with thirds of a cent, so that rounding each line would not add up.
QList<Asset> register3() {
    // The values add up to 14111.11, the total the tests expect. A1 and A4 share category and
    // department, so the allocation table merges them and has three department rows for four
    // cards. The code of the third card holds a comma, a space and quotes, which a CSV field has
    // to carry through unchanged.
    return {asset(u"A1"_s, u"管理费用"_s, u"行政部"_s, 12000.00),
            asset(u"A2"_s, u"管理费用"_s, u"财务部"_s, 1000.01, u"年数总和法"_s),
            asset(u"A3, \"新\""_s, u"制造费用"_s, u"车间"_s, 777.77, u"其他"_s),
            asset(u"A4"_s, u"管理费用"_s, u"行政部"_s, 333.33)};
}

// Gives an empty list when the file can't be opened, decoded or parsed, so a caller has to check
// the number of lines before it takes one by index.
QList<QStringList> readBack(const QString& path, ExportFileType type) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // Any type other than Csv is decoded as GBK, so only the two CSV types may be passed.
    const std::optional<QString> text =
        type == ExportFileType::Csv ? decodeUtf8WithMark(bytes) : decodeGbk(bytes);
    if (!text) return {};
    return readCsv(*text).value_or(QList<QStringList>{});
}

// Looks at direct children only, so an output object deeper in the window is not taken for the
// window's own. The callers use the pointer without a check, so the window must have one.
ViewOutput* viewOutput(QWidget* window) {
    return window->findChild<ViewOutput*>(QString(), Qt::FindDirectChildrenOnly);
}

// Text that is no number gives NaN, which spreads through any sum it is added to, where a zero
// would go unnoticed. Group separators count as no number: "12,000.00" gives NaN.
double amount(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : qQNaN();
}

// Titled as the frame titles it, its rows retrieved for the end of 2026.
bool showStatistics(AssetReportWindow& window) {
    window.setWindowTitle(u"固定资产统计"_s);
    window.show();
    // The retrieval that comes with showing the window has to end before the date is set and cb_1
    // is clicked, so that the wait at the end is for the rows of the new date.
    if (!waitForRetrievals(&window)) return false;
    window.dateField()->setDate(QDate(2026, 12, 31));
    window.findChild<QPushButton*>(u"cb_1"_s)->click();
    // Fits only the four cards of init(); a test that registers more has to show its window by its
    // own steps.
    return waitForRetrievals(&window) && window.report()->store().rowCount() == 4;
}

// A missing key or sheet gives an empty array here and not a crash, as QJsonValue converts to an
// empty default.
QJsonArray rowsOf(const QJsonObject& book, int sheet = 0) {
    return book[u"sheets"_s].toArray().at(sheet).toObject()[u"rows"_s].toArray();
}

// Both indexes count from zero. Row 0 of the sheet holds the labels, so in the statistics sheet
// row n is also row n of the store, which counts from one.
QJsonObject cellAt(const QJsonArray& rows, int row, int column) {
    return rows.at(row).toArray().at(column).toObject();
}

// Whole cents compare exactly where doubles may differ in their last bits: 14111.11 gives 1411111
// even if the product falls a hair short of it.
qint64 cents(double value) {
    return std::llround(value * 100.0);
}

// Enough cards for several pages: 6 categories of 10 departments each.
QList<Asset> manyCards() {
    // Values run from 100 for B00 to 609 for B59. Category c adds 1000 * (c + 1) + 45, so the six
    // together make 21000 + 270 = 21270.00, which the PDF test's grand total relies on.
    QList<Asset> cards;
    for (int c = 0; c < 6; ++c)
        for (int d = 0; d < 10; ++d)
            cards << asset(u"B%1%2"_s.arg(c).arg(d), u"费用%1"_s.arg(c),
                           u"部门%1%2"_s.arg(c).arg(d), 100.0 * (c + 1) + d);
    return cards;
}

// "Page n of m" on page n of m, and the page's heading above it.
void checkPages(const QStringList& pages, const QStringList& heading) {
    // With a single page, the check that the heading is repeated would prove nothing. A failed
    // check returns from this helper only: the test is marked as failed, but its caller carries
    // on.
    QVERIFY(pages.size() > 1);
    for (int page = 1; page <= pages.size(); ++page) {
        const QString text = pages.at(page - 1);
        QVERIFY2(text.contains(u"Page %1 of %2"_s.arg(page).arg(pages.size())), qPrintable(text));
        for (const QString& words : heading) QVERIFY2(text.contains(words), qPrintable(words));
    }
}

}  // namespace

class TstReportExport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void statisticsToCsv_data();
    void statisticsToCsv();
    void allocationTableToCsv();
    void statisticsToXlsx();
    void allocationTableToXlsx();
    void allocationTableToPdf();
    void statisticsToPdf();
    void widthsAsDragged();

private:
    // The windows are built on its globals, so it has to outlive them. They are locals of the test
    // functions and are gone before cleanup() resets it.
    std::unique_ptr<ReportRegister> register_;
};

// QtTest calls this before each test function and each data row, so cards added by one test are
// not carried over in this object to the next.
void TstReportExport::init() {
    register_ = std::make_unique<ReportRegister>();
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
    QVERIFY(register_->add(register3()));
}

void TstReportExport::statisticsToCsv_data() {
    QTest::addColumn<ExportFileType>("type");
    QTest::newRow("UTF-8") << ExportFileType::Csv;
    QTest::newRow("GBK") << ExportFileType::CsvGbk;
}

// Every row and column as the grid shows it, then the totals line.
void TstReportExport::statisticsToCsv() {
    QFETCH(ExportFileType, type);
    AssetReportWindow window(register_->globals(), u"dw_pelxtj"_s);
    QVERIFY(showStatistics(window));
    const DataStore& store = window.report()->store();
    QCOMPARE(store.rowCount(), 4);

    const QString path = QDir::current().filePath(u"统计.csv"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, type}));
    const QList<QStringList> lines = readBack(path, type);
    QCOMPARE(lines.size(), 1 + 4 + 1);
    QStringList labels;
    // The labels of all columns in the view's order, which match the file only as long as the view
    // hides none.
    for (const ColumnDef& c : store.definition().columns) labels << c.label;
    QCOMPARE(lines.first(), labels);
    for (int row = 1; row <= 4; ++row) {
        QStringList shown;
        for (int c = 1; c <= store.columnCount(); ++c) shown << store.displayText(row, c);
        QCOMPARE(lines.at(row), shown);
    }
    const QStringList totals = lines.last();
    QCOMPARE(totals.size(), labels.size());
    QCOMPARE(totals.first(), u"合计："_s);
    QCOMPARE(totals.at(labels.indexOf(u"原值"_s)), u"14111.11"_s);
    // The label gives the position in the file, and the same position in the definition gives the
    // name the store knows the column by. The raw figures are added first and converted once:
    // three figures of 0.004 would each show as 0.00 but add up to 0.01.
    for (const QString& figure : {u"累计折旧"_s, u"本月折旧"_s, u"本月末账面净值"_s}) {
        const int column = int(labels.indexOf(figure));
        double sum = 0.0;
        for (int row = 1; row <= 4; ++row)
            sum += store.getItemNumber(row, store.definition().columns.at(column).name).value();
        QCOMPARE(totals.at(column), Decimal::fromDouble(sum).toString());
    }
    // A rate has no meaningful sum, so its field in the totals line stays empty. QString()
    // compares equal to an empty string.
    QCOMPARE(totals.at(labels.indexOf(u"折旧率"_s)), QString());
}

// Group header, rows, subtotal per category, grand totals: each item under its
// label, the category only in its group's header.
void TstReportExport::allocationTableToCsv() {
    AllocationWindow window(register_->globals());
    window.setWindowTitle(u"折旧费用分配表"_s);
    window.show();
    QVERIFY(waitForRetrievals(&window));
    const QString path = QDir::current().filePath(u"分配表.csv"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, ExportFileType::Csv}));
    const QList<QStringList> lines = readBack(path, ExportFileType::Csv);
    QCOMPARE(lines.value(0), (QStringList{u"折旧费用类别"_s, u"部门名称"_s, u"原值"_s,
                                          u"累计折旧"_s, u"本月折旧"_s}));
    // 制造费用: one department; 管理费用: 行政部 (two cards merged) and 财务部.
    QCOMPARE(lines.size(), 1 + (1 + 1 + 1) + (1 + 2 + 1) + 1);
    QStringList categories;
    double totals[3] = {0, 0, 0};
    // Starts after the labels and stops before the last line, the grand totals. Each pass takes
    // one group: its header, its department rows and its subtotal.
    qsizetype at = 1;
    while (at < lines.size() - 1) {
        const QStringList head = lines.at(at++);
        QCOMPARE(head.mid(1), (QStringList{QString(), QString(), QString(), QString()}));
        categories << head.first();
        double sums[3] = {0, 0, 0};
        // A department row always names its department, so a blank field or 小计 in that place marks
        // the subtotal. The row count checked above keeps the index within the list while the
        // groups are whole.
        while (lines.at(at).at(1) != QString() && lines.at(at).at(1) != u"小计"_s) {
            const QStringList row = lines.at(at++);
            QCOMPARE(row.first(), QString());
            for (int i = 0; i < 3; ++i) sums[i] += amount(row.at(2 + i));
        }
        const QStringList subtotal = lines.at(at++);
        for (int i = 0; i < 3; ++i) {
            // Checked against the rows as written in the file. For 原值, 管理费用 has 12333.33 for 行政部
            // and 1000.01 for 财务部, so its subtotal is 13333.34; with 777.77 for 制造费用 the groups
            // make 14111.11.
            QCOMPARE(subtotal.at(2 + i), Decimal::fromDouble(sums[i]).toString());
            totals[i] += sums[i];
        }
    }
    // Sorted so that the test does not depend on which group the table puts first.
    categories.sort();
    QCOMPARE(categories, (QStringList{u"制造费用"_s, u"管理费用"_s}));
    const QStringList grand = lines.last();
    QCOMPARE(grand.mid(2), (QStringList{u"14111.11"_s, Decimal::fromDouble(totals[1]).toString(),
                                        Decimal::fromDouble(totals[2]).toString()}));
}

// Numbers as numbers with the view's formats, dates as dates, the labels bold
// and frozen, the totals as figures whose column sums they equal to the cent.
void TstReportExport::statisticsToXlsx() {
    AssetReportWindow window(register_->globals(), u"dw_pelxtj"_s);
    QVERIFY(showStatistics(window));
    const DataStore& store = window.report()->store();
    const QString path = QDir::current().filePath(u"统计.xlsx"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, ExportFileType::Xlsx}));
    const std::optional<QJsonObject> book = readXlsx(path);
    QVERIFY(book);
    const QJsonArray sheets = (*book)[u"sheets"_s].toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.first().toObject();
    QCOMPARE(sheet[u"title"_s].toString(), u"固定资产统计"_s);
    // Freezing at A2 keeps the rows above it, here the line of labels, in place while the sheet
    // scrolls.
    QCOMPARE(sheet[u"freeze"_s].toString(), u"A2"_s);
    // Only the order of the widths is compared, as the sheet measures them in a unit other than
    // the view's.
    const QJsonObject widths = sheet[u"widths"_s].toObject();
    QVERIFY(widths[u"B"_s].toDouble() > widths[u"A"_s].toDouble());  // 503 and 398 units
    QVERIFY(widths[u"A"_s].toDouble() > widths[u"C"_s].toDouble());  // 297 units

    const QJsonArray rows = rowsOf(*book);
    QCOMPARE(rows.size(), 1 + 4 + 1);
    const QList<ColumnDef>& columns = store.definition().columns;
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(cellAt(rows, 0, c)[u"value"_s].toString(), columns.at(c).label);
        QVERIFY(cellAt(rows, 0, c)[u"bold"_s].toBool());
    }
    // every column is shown, so the sheet's columns are the view's
    const auto at = [&store](const QString& name) { return store.definition().columnIndex(name); };
    double sums[3] = {0, 0, 0};
    const QString figures[3] = {u"lj"_s, u"by"_s, u"jz"_s};
    for (int row = 1; row <= 4; ++row) {
        const QJsonObject code = cellAt(rows, row, at(u"固定资产编号"_s));
        QCOMPARE(code[u"type"_s].toString(), u"text"_s);
        QCOMPARE(code[u"value"_s].toString(), store.getItemString(row, u"固定资产编号"_s));
        const QJsonObject start = cellAt(rows, row, at(u"开始使用日期"_s));
        QCOMPARE(start[u"type"_s].toString(), u"date"_s);
        QCOMPARE(start[u"value"_s].toString(), u"2025-03-15"_s);
        QCOMPARE(start[u"format"_s].toString(), u"yyyy-mm-dd"_s);
        const QJsonObject life = cellAt(rows, row, at(u"使用年限"_s));
        QCOMPARE(life[u"type"_s].toString(), u"number"_s);
        QCOMPARE(life[u"value"_s].toDouble(), 5.0);
        const QJsonObject value = cellAt(rows, row, at(u"原值"_s));
        QCOMPARE(value[u"type"_s].toString(), u"number"_s);
        QCOMPARE(value[u"format"_s].toString(), u"0.00"_s);
        QCOMPARE(value[u"value"_s].toDouble(), *store.getItemNumber(row, u"原值"_s));
        const QJsonObject rate = cellAt(rows, row, at(u"折旧率"_s));
        QCOMPARE(rate[u"format"_s].toString(), u"0%"_s);
        // The cell keeps the fraction 0.05, and the format alone makes it read as 5%.
        QCOMPARE(rate[u"value"_s].toDouble(), 0.05);
        for (int i = 0; i < 3; ++i) {
            const QJsonObject figure = cellAt(rows, row, at(figures[i]));
            QCOMPARE(figure[u"type"_s].toString(), u"number"_s);
            QCOMPARE(figure[u"format"_s].toString(), u"0.00"_s);
            // the unrounded figure, not the two places shown
            QCOMPARE(figure[u"value"_s].toDouble(), *store.getItemNumber(row, figures[i]));
            sums[i] += figure[u"value"_s].toDouble();
        }
    }
    QCOMPARE(cellAt(rows, 5, 0)[u"value"_s].toString(), u"合计："_s);
    QCOMPARE(cellAt(rows, 5, at(u"原值"_s))[u"value"_s].toDouble(), 14111.11);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject total = cellAt(rows, 5, at(figures[i]));
        QCOMPARE(total[u"type"_s].toString(), u"number"_s);
        // Compared in cents because the sums are of unrounded figures, while the total may have
        // been rounded or added in another order.
        QCOMPARE(cents(total[u"value"_s].toDouble()), cents(sums[i]));
    }
}

void TstReportExport::allocationTableToXlsx() {
    AllocationWindow window(register_->globals());
    window.setWindowTitle(u"折旧费用分配表"_s);
    window.show();
    QVERIFY(waitForRetrievals(&window));
    const QString path = QDir::current().filePath(u"分配表.xlsx"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, ExportFileType::Xlsx}));
    const std::optional<QJsonObject> book = readXlsx(path);
    QVERIFY(book);
    const QJsonArray rows = rowsOf(*book);
    QCOMPARE(rows.size(), 1 + 3 + 4 + 1);
    QCOMPARE(cellAt(rows, 0, 2)[u"value"_s].toString(), u"原值"_s);
    double details = 0;
    double subtotals = 0;
    // Skips the labels and the grand totals. Subtotals and department rows are both numbers in
    // this column, so bold type is what tells them apart; a subtotal without it would be counted
    // among the details and push them over the total.
    for (int row = 1; row < rows.size() - 1; ++row) {
        const QJsonObject value = cellAt(rows, row, 2);
        if (value[u"type"_s].toString() == u"empty"_s) {  // a group header
            QCOMPARE(cellAt(rows, row, 0)[u"type"_s].toString(), u"text"_s);
            continue;
        }
        QCOMPARE(value[u"type"_s].toString(), u"number"_s);
        QCOMPARE(value[u"format"_s].toString(), u"0.00"_s);
        if (value[u"bold"_s].toBool())
            subtotals += value[u"value"_s].toDouble();
        else
            details += value[u"value"_s].toDouble();
    }
    const QJsonObject grand = cellAt(rows, rows.size() - 1, 2);
    QVERIFY(grand[u"bold"_s].toBool());
    QCOMPARE(cents(grand[u"value"_s].toDouble()), qint64(1411111));
    QCOMPARE(cents(details), qint64(1411111));
    QCOMPARE(cents(subtotals), qint64(1411111));
}

// The pages of the allocation table as on screen, each with the title, today's
// date and the labels at the top and its page line at the bottom; every row and
// the grand totals on them; the preview shows as many pages.
void TstReportExport::allocationTableToPdf() {
    // Added to the four cards of init(), which gives 64 cards and enough rows to fill more than
    // one page.
    QVERIFY(register_->add(manyCards()));
    AllocationWindow window(register_->globals());
    window.setWindowTitle(u"折旧费用分配表"_s);
    window.show();
    QVERIFY(waitForRetrievals(&window));
    const QString path = QDir::current().filePath(u"分配表.pdf"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(path);
    QVERIFY(pages);
    checkPages(*pages, {u"折旧费用分配表"_s, today().toString(u"yyyy-MM-dd"_s), u"折旧费用类别"_s,
                        u"部门名称"_s, u"本月折旧"_s});
    const QString all = pages->join(u'\n');
    // manyCards() builds the same list at each call, so it serves as the expected list as well as
    // the input.
    for (const Asset& card : manyCards())
        QVERIFY2(all.contains(card.department), qPrintable(card.department));
    QVERIFY(pages->last().contains(u"35381.11"_s));  // 14111.11 + 21270.00
    // wider than an upright A4 page: on its side
    const QSizeF size = pdfPageSize(path);
    QVERIFY(size.width() > size.height());

    int previewed = 0;
    // Set up before run(), since the modal preview keeps run() from returning until it is closed.
    // The timer fires inside the dialog's own event loop, counts the pages and rejects the dialog,
    // which lets the test go on. If another widget is active, previewed stays 0 and the comparison
    // below fails.
    QTimer::singleShot(0, [&previewed] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
            previewed = widget->pageCount();
        dialog->reject();
    });
    viewOutput(&window)->run(OutputAction::Preview);
    QCOMPARE(previewed, pages->size());
}

// The statistics as a table: title and date above, the labels on every page.
void TstReportExport::statisticsToPdf() {
    QVERIFY(register_->add(manyCards()));
    AssetReportWindow window(register_->globals(), u"dw_pelxtj"_s);
    window.setWindowTitle(u"固定资产统计"_s);
    window.show();
    // showStatistics() can't be used here because it expects exactly four rows. The date is left
    // as the window sets it, as no figure that depends on it is checked.
    QVERIFY(waitForRetrievals(&window));
    window.findChild<QPushButton*>(u"cb_1"_s)->click();
    QVERIFY(waitForRetrievals(&window));
    QCOMPARE(window.report()->store().rowCount(), 64);
    const QString path = QDir::current().filePath(u"统计.pdf"_s);
    QVERIFY(viewOutput(&window)->exportTo({path, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(path);
    QVERIFY(pages);
    checkPages(*pages, {u"固定资产统计"_s, today().toString(u"yyyy-MM-dd"_s), u"固定资产编号"_s,
                        u"本月末账面净值"_s, u"折旧费用类别"_s});
    const QString all = pages->join(u'\n');
    for (const Asset& card : manyCards()) QVERIFY2(all.contains(card.code), qPrintable(card.code));
    QVERIFY(pages->last().contains(u"合计："_s));
    const QSizeF size = pdfPageSize(path);
    QVERIFY(size.width() > size.height());
}

// The columns as wide as the person dragged them: in the workbook and on paper,
// where the allocation table with a narrow 部门名称 fits an upright page.
void TstReportExport::widthsAsDragged() {
    // Stored before either window is made, so that both open with these widths. The key is the
    // view's name together with the column's.
    QVERIFY(rememberColumnWidth(u"dw_pelxtj"_s, u"固定资产名称"_s, 1600));
    QVERIFY(rememberColumnWidth(u"dw_zjfp"_s, u"部门名称"_s, 300));
    AssetReportWindow statistics(register_->globals(), u"dw_pelxtj"_s);
    QVERIFY(showStatistics(statistics));
    const QString sheetPath = QDir::current().filePath(u"统计.xlsx"_s);
    QVERIFY(viewOutput(&statistics)->exportTo({sheetPath, ExportFileType::Xlsx}));
    std::optional<QJsonObject> book = readXlsx(sheetPath);
    QVERIFY(book);
    QJsonObject widths = (*book)[u"sheets"_s].toArray().first().toObject()[u"widths"_s].toObject();
    // 1600 to 398 is about 4 to 1, so a factor of 3 leaves room for rounding in the conversion,
    // while the view's own 503 to 398, about 1.3 to 1, would fail.
    QVERIFY(widths[u"B"_s].toDouble() > 3 * widths[u"A"_s].toDouble());  // 1600 and 398 units

    AllocationWindow allocation(register_->globals());
    allocation.show();
    QVERIFY(waitForRetrievals(&allocation));
    const QString tablePath = QDir::current().filePath(u"分配表.xlsx"_s);
    QVERIFY(viewOutput(&allocation)->exportTo({tablePath, ExportFileType::Xlsx}));
    book = readXlsx(tablePath);
    QVERIFY(book);
    widths = (*book)[u"sheets"_s].toArray().first().toObject()[u"widths"_s].toObject();
    QVERIFY(widths[u"B"_s].toDouble() < widths[u"A"_s].toDouble());  // 300 and 713 units
    const QString pagesPath = QDir::current().filePath(u"分配表.pdf"_s);
    QVERIFY(viewOutput(&allocation)->exportTo({pagesPath, ExportFileType::Pdf}));
    const QSizeF size = pdfPageSize(pagesPath);
    // The same table at its own widths is expected on its side in allocationTableToPdf(), so an
    // upright page shows that the narrowed column reached the page layout.
    QVERIFY(size.width() < size.height());
    const std::optional<QStringList> pages = pdfPageTexts(pagesPath);
    QVERIFY(pages);
    // The narrow column still has to print a department's name in full.
    QVERIFY(pages->first().contains(u"行政部"_s));
}

QTEST_MAIN(TstReportExport)
#include "tst_report_export.moc"
