// The allocation table sorted and filtered: a click on a label sorts the
// departments within each category (on the category's label, the categories),
// the subtotals and grand totals stay where they belong and add the rows shown,
// and the file written follows what the window shows.
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/filter_dialog.h"
#include "dataview/widgets/report_widget.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/view_sort_filter.h"
#include "report_register.h"
#include "support/csv_reader.h"
#include "support/pdf_reader.h"
#include "windows/reports/allocation_window.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Derives both depreciation figures from the value: 1000.00 gives 100.00 accumulated and 10.00 for
// the month. Life, start date, rate and method stay unset and are stored as nulls.
Asset stored(const QString& code, const QString& department, const QString& category,
             double value) {
    Asset a;
    a.code = code;
    a.department = department;
    a.category = category;
    a.value = value;
    a.storedAccumulated = value / 10.0;
    a.storedThisMonth = value / 100.0;
    return a;
}

// 管理费用 in three departments (行政部 twice: 1500.30), 制造费用 in two.
QList<Asset> fiveDepartments() {
    return {stored(u"A1"_s, u"行政部"_s, u"管理费用"_s, 1000.10),
            stored(u"A2"_s, u"财务部"_s, u"管理费用"_s, 2000.00),
            stored(u"A3"_s, u"行政部"_s, u"管理费用"_s, 500.20),
            stored(u"A4"_s, u"人事部"_s, u"管理费用"_s, 300.00),
            stored(u"A5"_s, u"车间"_s, u"制造费用"_s, 8000.00),
            stored(u"A6"_s, u"仓库"_s, u"制造费用"_s, 100.00)};
}

// The window is shown and given a fixed size so that labels have real positions to click. The wait
// matters because reading the lines before the retrieval ends could find no rows; a timeout is
// just logged, and the test's own comparison then fails.
std::unique_ptr<AllocationWindow> openWindow(ReportRegister& r) {
    auto window = std::make_unique<AllocationWindow>(r.globals());
    window->resize(1000, 700);
    window->show();
    window->report()->resize(960, 600);
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

ReportWidget* reportOf(AllocationWindow* window) {
    return window->report()->findChild<ReportWidget*>();
}

// The lines between the page header and footer, each as its first and second
// texts (a category, a department and its 原值, a subtotal's label and figure).
QStringList bodyLines(ReportWidget* report) {
    QList<QStringList> lines = report->shownLines();
    QStringList body;
    // Leaves out the first and last line, the page header and footer, and gives an empty list when
    // there is nothing between them. A category line has a single text, so it joins without a
    // trailing space.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) body << lines.at(i).mid(0, 2).join(u' ');
    return body;
}

void clickLabel(ReportWidget* report, const QString& column) {
    // A column's label is named after the column with _t added, as in 原值_t.
    QLabel* label = report->findChild<QLabel*>(column + u"_t"_s);
    QVERIFY(label);
    QWidget* surface = report->viewport();
    // The click goes to the viewport at the label's centre, not to the label itself, so the report
    // has to work out which label was hit. mapTo requires the viewport to be an ancestor of the
    // label.
    QTest::mouseClick(surface, Qt::LeftButton, {}, label->mapTo(surface, label->rect().center()));
}

QList<QStringList> readCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::optional<QString> text = decodeUtf8WithMark(file.readAll());
    // A file that cannot be opened, decoded or parsed gives an empty list, which fails the
    // caller's comparison.
    return text ? readCsv(*text).value_or(QList<QStringList>{}) : QList<QStringList>{};
}

// The menu's entries opened by Shift+F10; the entry `choose` of the submenu
// `submenu` is chosen.
QStringList useMenu(QWidget* target, const QString& submenu = {}, const QString& choose = {}) {
    QStringList entries;
    // Queued before the key press, because a menu may run its own event loop and hold up keyClick
    // until it closes. The lambda uses local variables by reference, so it must run before the
    // function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without an open menu the list stays empty, and the caller sees that no entry was found.
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? u"-"_s : action->text());
            // Inner entries are listed for the named submenu alone, written as submenu/entry, for
            // example 降序排列/原值. Other submenus appear just by their own text.
            if (action->text() != submenu || !action->menu()) continue;
            for (QAction* inner : action->menu()->actions()) {
                entries << action->text() + u'/' + inner->text();
                if (inner->text() == choose) chosen = inner;
            }
        }
        // Closed before the choice is triggered, so the action does not run under an open menu.
        menu->close();
        if (chosen) chosen->trigger();
    });
    QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    // Gives the timer its turn if the key press opened no menu loop that already ran it.
    QCoreApplication::processEvents();
    return entries;
}

}  // namespace

// Each test builds its own register and window from the same six assets, so a sort or filter set
// in one cannot reach another.
class TstAllocationSortFilter : public QObject {
    Q_OBJECT
private slots:
    void labelSortsWithinGroups();
    void categoryLabelOrdersTheGroups();
    void filterKeepsGroupsOfRowsShown();
    void contextMenuSortsAndFilters();
    void exportFollowsWhatIsShown();
};

void TstAllocationSortFilter::labelSortsWithinGroups() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(fiveDepartments()));
    auto window = openWindow(r);
    ReportWidget* report = reportOf(window.get());
    // Six assets give five department rows: 行政部 adds 1000.10 and 500.20 to 1500.30. The subtotals
    // are 3800.30 and 8100.00, together 11900.30, and sorting must not change them.
    QCOMPARE(bodyLines(report),
             (QStringList{u"管理费用"_s, u"财务部 2000.00"_s, u"人事部 300.00"_s,
                          u"行政部 1500.30"_s, u"小计 3800.30"_s, u"制造费用"_s, u"仓库 100.00"_s,
                          u"车间 8000.00"_s, u"小计 8100.00"_s, u"合计 11900.30"_s}));
    // The first click sorts upwards inside each category: 300.00, 1500.30, 2000.00. The second
    // category was already in that order and looks the same.
    clickLabel(report, u"原值"_s);
    QCOMPARE(bodyLines(report),
             (QStringList{u"管理费用"_s, u"人事部 300.00"_s, u"行政部 1500.30"_s,
                          u"财务部 2000.00"_s, u"小计 3800.30"_s, u"制造费用"_s, u"仓库 100.00"_s,
                          u"车间 8000.00"_s, u"小计 8100.00"_s, u"合计 11900.30"_s}));
    QLabel* label = report->findChild<QLabel*>(u"原值_t"_s);
    // The arrow is part of the visible text only. The accessible name stays the plain label, and
    // the direction is given in the description.
    QCOMPARE(label->text(), u"原值 ▲"_s);
    QCOMPARE(label->accessibleName(), u"原值"_s);
    QCOMPARE(label->accessibleDescription(), u"升序排列"_s);
    // A second click on the same label turns the order round, now visible in both categories,
    // while each subtotal stays below its own departments.
    clickLabel(report, u"原值"_s);
    QCOMPARE(bodyLines(report),
             (QStringList{u"管理费用"_s, u"财务部 2000.00"_s, u"行政部 1500.30"_s,
                          u"人事部 300.00"_s, u"小计 3800.30"_s, u"制造费用"_s, u"车间 8000.00"_s,
                          u"仓库 100.00"_s, u"小计 8100.00"_s, u"合计 11900.30"_s}));
    // Looked up again, so the check does not depend on the earlier label object surviving the
    // sort.
    label = report->findChild<QLabel*>(u"原值_t"_s);
    QCOMPARE(label->text(), u"原值 ▼"_s);
    QCOMPARE(label->accessibleDescription(), u"降序排列"_s);
    // The rows keep their numbers as retrieved.
    QCOMPARE(window->report()->getitemstring(1, u"部门名称"_s), u"财务部"_s);
}

void TstAllocationSortFilter::categoryLabelOrdersTheGroups() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(fiveDepartments()));
    auto window = openWindow(r);
    ReportWidget* report = reportOf(window.get());
    // Two clicks are needed: upwards is the order the categories already had, so just the downward
    // sort shows a difference.
    clickLabel(report, u"折旧费用类别"_s);
    clickLabel(report, u"折旧费用类别"_s);
    // The categories the other way round, each with its own departments in
    // their order.
    QCOMPARE(bodyLines(report),
             (QStringList{u"制造费用"_s, u"仓库 100.00"_s, u"车间 8000.00"_s, u"小计 8100.00"_s,
                          u"管理费用"_s, u"财务部 2000.00"_s, u"人事部 300.00"_s,
                          u"行政部 1500.30"_s, u"小计 3800.30"_s, u"合计 11900.30"_s}));
    QCOMPARE(report->findChild<QLabel*>(u"折旧费用类别_t"_s)->accessibleDescription(),
             u"降序排列"_s);
}

void TstAllocationSortFilter::filterKeepsGroupsOfRowsShown() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(fiveDepartments()));
    auto window = openWindow(r);
    DataViewControl* dw = window->report();
    ReportWidget* report = reportOf(window.get());
    auto* filtering = dw->findChild<ViewSortFilter*>();
    QVERIFY(filtering);
    // Keeps the departments with 部 in their name. 车间 and 仓库 have none, so the heading and subtotal
    // of 制造费用 vanish with them, and the grand total equals the one remaining subtotal, 3800.30.
    filtering->filter({u"部"_s, dw->store().columnNumber(u"部门名称"_s)});
    QCOMPARE(bodyLines(report),
             (QStringList{u"管理费用"_s, u"财务部 2000.00"_s, u"人事部 300.00"_s,
                          u"行政部 1500.30"_s, u"筛选小计 3800.30"_s, u"筛选合计 3800.30"_s}));
    auto* state = dw->findChild<QLabel*>(u"filterState"_s);
    QVERIFY(state && state->isVisible());
    // The 5 counts department rows, not the six assets, since the two assets of 行政部 share a row.
    QCOMPARE(state->text(), u"已筛选：显示 3 / 5 行"_s);
    // Replaces the first filter instead of narrowing it, as 车间 and 仓库 come back. The text is
    // matched against figures as shown, with two decimals: 1500.30 does not contain 0.00, so 行政部
    // drops out. The totals follow: 2300.00 and 8100.00 make 10400.00.
    filtering->filter({u"0.00"_s, 0});  // 2000.00, 300.00, 8000.00, 100.00
    QCOMPARE(bodyLines(report),
             (QStringList{u"管理费用"_s, u"财务部 2000.00"_s, u"人事部 300.00"_s,
                          u"筛选小计 2300.00"_s, u"制造费用"_s, u"仓库 100.00"_s, u"车间 8000.00"_s,
                          u"筛选小计 8100.00"_s, u"筛选合计 10400.00"_s}));
    filtering->clearFilter();
    // The status label disappears with the filter, and the last line is again 合计 with the full sum
    // in place of 筛选合计.
    QVERIFY(!state->isVisible());
    QCOMPARE(bodyLines(report).last(), u"合计 11900.30"_s);
}

void TstAllocationSortFilter::contextMenuSortsAndFilters() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(fiveDepartments()));
    auto window = openWindow(r);
    ReportWidget* report = reportOf(window.get());
    report->setFocus();
    // One call both collects the entries and chooses the downward sort by 原值, so the order checked
    // at the end comes from the menu.
    const QStringList entries = useMenu(report, u"降序排列"_s, u"原值"_s);
    // Checks that these entries are present, without fixing their order or excluding others.
    for (const QString& entry :
         {u"升序排列"_s, u"降序排列"_s, u"降序排列/折旧费用类别"_s, u"降序排列/部门名称"_s,
          u"降序排列/原值"_s, u"降序排列/累计折旧"_s, u"降序排列/本月折旧"_s, u"筛选..."_s,
          u"取消筛选"_s, u"打印..."_s, u"打印预览..."_s, u"导出..."_s})
        QVERIFY2(entries.contains(entry), qPrintable(entries.join(u", "_s)));
    // Skips the category heading and takes its three departments.
    QCOMPARE(bodyLines(report).mid(1, 3),
             (QStringList{u"财务部 2000.00"_s, u"行政部 1500.30"_s, u"人事部 300.00"_s}));
}

// Exported sorted and filtered, the table writes the lines the window shows;
// all its rows when asked for them.
void TstAllocationSortFilter::exportFollowsWhatIsShown() {
    ReportRegister r;
    QVERIFY2(r.isReady(), qPrintable(r.error()));
    QVERIFY(r.add(fiveDepartments()));
    auto window = openWindow(r);
    DataViewControl* dw = window->report();
    // Sorted through the shown rows directly, not by a click; false asks for the downward order.
    dw->shownRows().sortBy(dw->store().columnNumber(u"原值"_s), false);
    dw->findChild<ViewSortFilter*>()->filter({u"0.00"_s, 0});
    auto* output = window->findChild<ViewOutput*>();
    QVERIFY(output);
    const QTemporaryDir folder;
    const QString shownPath = folder.filePath(u"shown.csv"_s);
    QVERIFY(output->exportTo({shownPath, ExportFileType::Csv}));
    QStringList lines;
    for (const QStringList& row : readCsvFile(shownPath)) lines << row.mid(0, 3).join(u'|');
    // The heading reads 原值 without an arrow although the table is sorted by it. Subtotal labels
    // stand in the department column, the grand total's in the category column, which is why the
    // empty fields differ.
    QCOMPARE(lines, (QStringList{u"折旧费用类别|部门名称|原值"_s, u"管理费用||"_s,
                                 u"|财务部|2000.00"_s, u"|人事部|300.00"_s, u"|筛选小计|2300.00"_s,
                                 u"制造费用||"_s, u"|车间|8000.00"_s, u"|仓库|100.00"_s,
                                 u"|筛选小计|8100.00"_s, u"筛选合计||10400.00"_s}));
    const QString pdfPath = folder.filePath(u"shown.pdf"_s);
    QVERIFY(output->exportTo({pdfPath, ExportFileType::Pdf}));
    const std::optional<QStringList> pages = pdfPageTexts(pdfPath);
    QVERIFY(pages);
    const QString text = pages->join(u'\n');
    // Searches for the words in reading order, each from where the previous one was found. The
    // second 筛选小计 is therefore looked for after 仓库 and cannot match the first one again.
    qsizetype at = 0;
    for (const QString& words :
         {u"管理费用"_s, u"财务部"_s, u"人事部"_s, u"筛选小计"_s, u"制造费用"_s, u"车间"_s,
          u"仓库"_s, u"筛选小计"_s, u"筛选合计"_s}) {
        at = text.indexOf(words, at);
        QVERIFY2(at >= 0, qPrintable(words));
    }
    // The department the filter hides must not appear on any page.
    QVERIFY(!text.contains(u"行政部"_s));
    const QString allPath = folder.filePath(u"all.csv"_s);
    // The third value, false, asks for all rows instead of those shown.
    QVERIFY(output->exportTo({allPath, ExportFileType::Csv, false}));
    lines.clear();
    for (const QStringList& row : readCsvFile(allPath)) lines << row.mid(0, 3).join(u'|');
    // 行政部 is back between 2000.00 and 300.00, so the sort still applies though the filter does
    // not. The labels lose 筛选 and the sums are the full 3800.30, 8100.00 and 11900.30.
    QCOMPARE(lines, (QStringList{u"折旧费用类别|部门名称|原值"_s, u"管理费用||"_s,
                                 u"|财务部|2000.00"_s, u"|行政部|1500.30"_s, u"|人事部|300.00"_s,
                                 u"|小计|3800.30"_s, u"制造费用||"_s, u"|车间|8000.00"_s,
                                 u"|仓库|100.00"_s, u"|小计|8100.00"_s, u"合计||11900.30"_s}));
}

QTEST_MAIN(TstAllocationSortFilter)
#include "tst_allocation_sort_filter.moc"
