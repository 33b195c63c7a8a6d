// The depreciation expense allocation table: the stored figures summed per
// expense category and department in Chinese reading order, a group per
// category with its labelled subtotals kept on the page of its rows, the
// labelled grand totals at the end, and the title, today's date and "Page n of m" on
// every page as high as the control; "退出".
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/report_widget.h"
#include "report_register.h"
#include "text/runtime_functions.h"
#include "ui/preferences.h"
#include "ui/window_units.h"
#include "windows/reports/allocation_window.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Leaves start, life, rate and method at their defaults, so a card made here carries stored sums
// but no inputs to compute depreciation from.
Asset stored(const QString& code, const QString& department, const QString& category, double value,
             double accumulated, double thisMonth) {
    Asset a;
    a.code = code;
    a.department = department;
    a.category = category;
    a.value = value;
    a.storedAccumulated = accumulated;
    a.storedThisMonth = thisMonth;
    return a;
}

// 管理费用 in three departments (行政部 twice), 制造费用 in one.
QList<Asset> threeDepartments() {
    // Five cards make four rows: A1 and A3 share category and department but are not neighbours,
    // so they meet only by grouping, 1000.10 + 500.20 = 1500.30. Changing a card changes the sums
    // and row counts expected by several tests.
    return {stored(u"A1"_s, u"行政部"_s, u"管理费用"_s, 1000.10, 100.00, 10.00),
            stored(u"A2"_s, u"财务部"_s, u"管理费用"_s, 2000.00, 200.00, 20.00),
            stored(u"A3"_s, u"行政部"_s, u"管理费用"_s, 500.20, 50.05, 5.05),
            stored(u"A4"_s, u"人事部"_s, u"管理费用"_s, 300.00, 30.00, 3.00),
            stored(u"A5"_s, u"车间"_s, u"制造费用"_s, 8000.00, 800.00, 80.00)};
}

// The date is read once, during static initialisation, so the tests compare with the day on which
// the program started.
const QStringList kHeader{u"折旧费用分配表"_s, today().toString(u"yyyy-MM-dd"_s),
                          u"折旧费用类别"_s,   u"部门名称"_s,
                          u"原值"_s,           u"累计折旧"_s,
                          u"本月折旧"_s};

// Finds the first ReportWidget below the window's data view control. It belongs to the window, so
// the pointer must not be used once the window is gone.
ReportWidget* reportOf(AllocationWindow* window) {
    return window->report()->findChild<ReportWidget*>();
}

// Every line of every page, page by page, turning the pages by keyboard.
QList<QList<QStringList>> allPages(ReportWidget* report) {
    QList<QList<QStringList>> pages;
    QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
    for (int page = 1; page <= report->pageCount(); ++page) {
        pages << report->shownLines();
        // The scroll bar counts pages from 0, the loop from 1. A key that did not turn the page
        // gives an empty list, which the callers notice by the number of pages or of rows.
        if (report->verticalScrollBar()->value() != page - 1) return {};
        QTest::keyClick(report, Qt::Key_PageDown);
    }
    return pages;
}

// Waits because the rows arrive some time after show(). A timeout gives a warning and the test
// goes on to its own checks, since QVERIFY cannot return from a function with a result.
std::unique_ptr<AllocationWindow> openWindow(ReportRegister& r, QSize size = QSize(900, 500)) {
    auto window = std::make_unique<AllocationWindow>(r.globals());
    window->show();
    // The control is resized, not the window, because its height decides how many lines fit on a
    // page.
    window->report()->resize(size);
    if (!waitForRetrievals(window.get())) qWarning("the window's retrieval did not end");
    return window;
}

// Presses the page header at the right edge of a column's label, drags by `dx`
// and lets go.
void dragLabelEdge(ReportWidget* report, const QString& label, int dx) {
    QWidget* surface = report->viewport();
    const QLabel* at = report->findChild<QLabel*>(label);
    const QPoint edge = at->mapTo(surface, QPoint(at->width() - 1, at->height() / 2));
    QTest::mousePress(surface, Qt::LeftButton, {}, edge);
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the fourth step land on dx exactly even when 4 does
        // not divide it: 14 gives 3, 7, 10 and 14.
        const QPoint to = edge + QPoint(dx * step / 4, 0);
        // A move during a drag names no button as changed but the left one as held, so the event
        // carries both values.
        QMouseEvent move(QEvent::MouseMove, to, surface->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
    }
    QTest::mouseRelease(surface, Qt::LeftButton, {}, edge + QPoint(dx, 0));
}

// A column's items carry its name, its heading the same name with _t. The list keeps the order of
// the children, which the tooltip test takes as the order of the rows.
QList<QLabel*> labels(ReportWidget* report, const QString& name) {
    return report->findChildren<QLabel*>(name);
}

// The settings file's lines of column widths, read as plain text.
QStringList widthLines() {
    QFile file(settingsFilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    bool inside = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inside = line == u"[columnWidths]"_s;
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

bool exposes(QAccessibleInterface* node, QAccessible::Role role, const QString& name,
             int depth = 0) {
    // Nodes are looked at down to twelve levels below the root, which also bounds the recursion
    // should a tree lead back into itself.
    if (!node || depth > 12) return false;
    if (node->role() == role && node->text(QAccessible::Name) == name) return true;
    for (int i = 0; i < node->childCount(); ++i)
        if (exposes(node->child(i), role, name, depth + 1)) return true;
    return false;
}

}  // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row. The windows
// are locals of the tests, so they are destroyed before cleanup() drops the register whose globals
// they were given, even when a check returns early.
class TstAllocationWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { register_.reset(); }
    void groupsWithSubtotalsAndTotals();
    void chineseReadingOrder();
    void sumsStayWithTheirRows_data();
    void sumsStayWithTheirRows();
    void columnWidthIsDraggedAndRemembered();
    void cutTextShowsWholeAsTooltip();
    void everyPageHasHeaderAndFooter();
    void emptyRegisterGivesAnEmptyTable();
    void retrievedOnceWhenOpened();
    void readThroughAccessibility();
    void exitCloses();

private:
    std::unique_ptr<ReportRegister> register_;  // a new one for each test
};

void TstAllocationWindow::init() {
    register_ = std::make_unique<ReportRegister>();
    // A failure in init() makes Qt Test pass over the test function, so no test runs on a register
    // that is not ready.
    QVERIFY2(register_->isReady(), qPrintable(register_->error()));
}

void TstAllocationWindow::groupsWithSubtotalsAndTotals() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(threeDepartments()));
    auto window = openWindow(r);
    ReportWidget* report = reportOf(window.get());
    QCOMPARE(report->pageCount(), 1);
    // The subtotal of 管理费用 is 2000.00 + 300.00 + 1500.30 = 3800.30, and with the 8000.00 of 制造费用
    // the grand total is 11800.30.
    const QList<QStringList> lines = report->shownLines();
    QCOMPARE(lines.first(), kHeader);
    // Categories and departments in pinyin order (guan before zhi; cai, ren, xing),
    // which their character codes would reverse.
    QCOMPARE(lines.mid(1),
             (QList<QStringList>{{u"管理费用"_s},
                                 {u"财务部"_s, u"2000.00"_s, u"200.00"_s, u"20.00"_s},
                                 {u"人事部"_s, u"300.00"_s, u"30.00"_s, u"3.00"_s},
                                 {u"行政部"_s, u"1500.30"_s, u"150.05"_s, u"15.05"_s},
                                 {u"小计"_s, u"3800.30"_s, u"380.05"_s, u"38.05"_s},
                                 {u"制造费用"_s},
                                 {u"车间"_s, u"8000.00"_s, u"800.00"_s, u"80.00"_s},
                                 {u"小计"_s, u"8000.00"_s, u"800.00"_s, u"80.00"_s},
                                 {u"合计"_s, u"11800.30"_s, u"1180.05"_s, u"118.05"_s},
                                 {u"Page 1 of 1"_s}}));
}

void TstAllocationWindow::chineseReadingOrder() {
    ReportRegister& r = *register_;
    QList<Asset> assets;
    int n = 0;
    // At both levels the cards go in as sheng, che, ban and must come out as ban, che, sheng.
    // Character codes would put 车 (U+8F66) after 生 (U+751F), so neither they nor the order of
    // entry can give the expected result.
    for (const QString& category : {u"生产费用"_s, u"车间经费"_s, u"办公费用"_s})
        for (const QString& department : {u"生产部"_s, u"车间"_s, u"办公室"_s})
            assets << stored(u"C%1"_s.arg(++n), department, category, 1.0, 1.0, 1.0);
    QVERIFY(r.add(assets));
    auto window = openWindow(r, QSize(900, 1200));
    QStringList order;
    // Keeps category headers, departments and the page number. The page header drops out by its
    // seven texts, the sums by their labels.
    for (const QStringList& line : reportOf(window.get())->shownLines())
        if (line.size() == 1 ||
            (line.size() == 4 && line.first() != u"小计"_s && line.first() != u"合计"_s))
            order << line.first();
    QCOMPARE(order, (QStringList{u"办公费用"_s, u"办公室"_s, u"车间"_s, u"生产部"_s, u"车间经费"_s,
                                 u"办公室"_s, u"车间"_s, u"生产部"_s, u"生产费用"_s, u"办公室"_s,
                                 u"车间"_s, u"生产部"_s, u"Page 1 of 1"_s}));
}

// However high the control (from three lines a page: a category's last row, its
// subtotal and the grand totals), no page begins with sums whose rows are on the
// page before, and none ends with a category's header alone.
void TstAllocationWindow::sumsStayWithTheirRows_data() {
    QTest::addColumn<int>("height");
    for (int height = 200; height <= 460; height += 13) QTest::addRow("%d px", height) << height;
}

void TstAllocationWindow::sumsStayWithTheirRows() {
    QFETCH(int, height);
    ReportRegister& r = *register_;
    QList<Asset> assets;
    // 24 cards in 7 categories, 24 = 7 × 3 + 3, so 类别0 to 类别2 have four departments and the others
    // three.
    for (int i = 0; i < 24; ++i)
        assets << stored(u"S%1"_s.arg(i), u"部门%1"_s.arg(i, 2, 10, QChar(u'0')),
                         u"类别%1"_s.arg(i % 7), 100.0, 10.0, 1.0);
    QVERIFY(r.add(assets));
    auto window = openWindow(r, QSize(900, height));
    ReportWidget* report = reportOf(window.get());
    QVERIFY(report->pageCount() > 1);
    const QList<QList<QStringList>> pages = allPages(report);
    // allPages() gives an empty list when a key did not turn the page, and the loop below would
    // then check nothing.
    QCOMPARE(pages.size(), report->pageCount());
    int subtotals = 0;
    for (const QList<QStringList>& page : pages) {
        // Page header, at least one line and page number: this keeps at(1) and at(size() - 2) on
        // lines between the two.
        QVERIFY(page.size() >= 3);
        const QStringList first = page.at(1);
        QVERIFY2(first.first() != u"小计"_s && first.first() != u"合计"_s,
                 qPrintable(first.join(u' ')));
        const QStringList last = page.at(page.size() - 2);
        // A line of one text is a category header. It may stand last only on a page of three
        // lines, where it is the one line between page header and page number.
        QVERIFY2(last.size() != 1 || page.size() == 3, qPrintable(last.join(u' ')));
        for (const QStringList& line : page) subtotals += line.first() == u"小计"_s ? 1 : 0;
    }
    // One subtotal for each of the seven categories, so none is lost or repeated at a page break.
    QCOMPARE(subtotals, 7);
    QCOMPARE(pages.last().at(pages.last().size() - 2).first(), u"合计"_s);
}

// Dragged at its label's right edge in the page header, a column's label and
// items widen, those right of it move along, and the width is remembered.
void TstAllocationWindow::columnWidthIsDraggedAndRemembered() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(threeDepartments()));
    int widened = 0;
    {
        // The window lives to the end of this block, so it is gone before the settings file is
        // read and the second window opens.
        auto window = openWindow(r);
        ReportWidget* report = reportOf(window.get());
        const int width = labels(report, u"部门名称_t"_s).first()->width();
        const int labelAt = labels(report, u"原值_t"_s).first()->x();
        const int valueAt = labels(report, u"原值"_s).first()->x();
        const int subtotalAt = labels(report, u"compute_2"_s).first()->x();
        dragLabelEdge(report, u"部门名称_t"_s, 80);
        widened = labels(report, u"部门名称_t"_s).first()->width();
        QVERIFY2(qAbs(widened - width - 80) <= 1, qPrintable(QString::number(widened)));
        const int moved = widened - width;
        QCOMPARE(labels(report, u"原值_t"_s).first()->x(), labelAt + moved);
        QCOMPARE(labels(report, u"部门名称"_s).first()->width(), widened);
        for (QLabel* value : labels(report, u"原值"_s)) QCOMPARE(value->x(), valueAt + moved);
        for (QLabel* sum : labels(report, u"compute_2"_s)) QCOMPARE(sum->x(), subtotalAt + moved);
        QVERIFY(r.messages().shown().isEmpty());
    }
    // The file keeps units, not pixels, as view=column:width. One line is expected because the
    // other columns, though moved, were not dragged.
    QCOMPARE(widthLines(), QStringList{u"dw_zjfp=部门名称:%1"_s.arg(1632 + pixelsToUnitsX(80))});
    auto again = openWindow(r);
    QCOMPARE(labels(reportOf(again.get()), u"部门名称_t"_s).first()->width(), widened);
}

// A text cut off by its column's width shows whole as a tooltip; a screen reader
// reads the whole text in any case.
void TstAllocationWindow::cutTextShowsWholeAsTooltip() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(threeDepartments()));
    auto window = openWindow(r);
    ReportWidget* report = reportOf(window.get());
    // Without this check, tooltips set regardless of the width would pass the test below.
    for (QLabel* department : labels(report, u"部门名称"_s))
        QCOMPARE(department->toolTip(), QString());
    // The drag is negative and leaves the column 14 pixels wide whatever its width was: from 200
    // it would be -186.
    dragLabelEdge(report, u"部门名称_t"_s, 14 - labels(report, u"部门名称_t"_s).first()->width());
    QStringList tips;
    for (QLabel* department : labels(report, u"部门名称"_s)) tips << department->toolTip();
    QCOMPARE(tips, (QStringList{u"财务部"_s, u"人事部"_s, u"行政部"_s, u"车间"_s}));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(report);
    QVERIFY(exposes(root, QAccessible::StaticText, u"财务部"_s));
}

void TstAllocationWindow::everyPageHasHeaderAndFooter() {
    ReportRegister& r = *register_;
    QList<Asset> assets;
    for (int i = 0; i < 40; ++i)
        assets << stored(u"B%1"_s.arg(i), u"部门%1"_s.arg(i), u"类别%1"_s.arg(i % 5), 100.0, 10.0,
                         1.0);
    QVERIFY(r.add(assets));
    auto window = openWindow(r, QSize(900, 300));
    ReportWidget* report = reportOf(window.get());
    QVERIFY(report->pageCount() > 2);
    QCOMPARE(report->page(), 1);
    const QList<QList<QStringList>> pages = allPages(report);
    int details = 0;
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(pages.at(page).first(), kHeader);
        QCOMPARE(pages.at(page).last(),
                 QStringList{u"Page %1 of %2"_s.arg(page + 1).arg(pages.size())});
        // Of the lines on a page, the department rows alone begin with 部门. A count of 40 shows
        // that no page break loses or repeats a row, and that allPages() did not give up.
        for (const QStringList& line : pages.at(page))
            details += line.first().startsWith(u"部门"_s) ? 1 : 0;
    }
    QCOMPARE(details, 40);
    const QList<QStringList>& last = pages.last();
    QCOMPARE(last.at(last.size() - 2),
             (QStringList{u"合计"_s, u"4000.00"_s, u"400.00"_s, u"40.00"_s}));
}

void TstAllocationWindow::emptyRegisterGivesAnEmptyTable() {
    ReportRegister& r = *register_;
    auto window = openWindow(r);
    QCOMPARE(window->report()->rowcount(), 0);
    const QList<QStringList> lines = reportOf(window.get())->shownLines();
    QCOMPARE(lines,
             (QList<QStringList>{
                 kHeader, {u"合计"_s, u"0.00"_s, u"0.00"_s, u"0.00"_s}, {u"Page 1 of 1"_s}}));
    QVERIFY(r.messages().shown().isEmpty());
}

// Cards saved while the window is open show only when it is opened again.
void TstAllocationWindow::retrievedOnceWhenOpened() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(threeDepartments()));
    auto window = openWindow(r);
    QCOMPARE(window->report()->rowcount(), 4);
    // A new category and department, so that a second retrieval would show as a fifth row. A card
    // in an existing group would leave the count at 4.
    QVERIFY(r.add({stored(u"A9"_s, u"仓库"_s, u"销售费用"_s, 1.0, 1.0, 1.0)}));
    window->hide();
    window->show();
    window->activateWindow();
    // Gives a retrieval started by showing the window again the time to end, so that the count
    // below is not taken too early to notice it.
    QVERIFY(waitForRetrievals(window.get()));
    QCOMPARE(window->report()->rowcount(), 4);
    QCOMPARE(openWindow(r)->report()->rowcount(), 5);
}

void TstAllocationWindow::readThroughAccessibility() {
    ReportRegister& r = *register_;
    QVERIFY(r.add(threeDepartments()));
    auto window = openWindow(r);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window->report());
    QVERIFY(exposes(root, QAccessible::StaticText, u"折旧费用分配表"_s));
    QVERIFY(exposes(root, QAccessible::StaticText, u"财务部"_s));
    QVERIFY(exposes(root, QAccessible::StaticText, u"11800.30"_s));
    QVERIFY(exposes(root, QAccessible::StaticText, u"Page 1 of 1"_s));
}

void TstAllocationWindow::exitCloses() {
    ReportRegister& r = *register_;
    auto window = openWindow(r);
    // click() runs directly connected slots before it returns, so the result can be asked at once.
    // The window must not delete itself on closing, as the unique_ptr still owns it.
    window->findChild<QPushButton*>(u"cb_1"_s)->click();
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(TstAllocationWindow)
#include "tst_allocation_window.moc"
