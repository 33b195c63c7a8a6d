// The sort and filter entries of a grid's context menu: the filter dialog, the
// line that says how many rows are shown, showing every row again, and sorting
// from the keyboard.
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/core/shown_rows.h"
#include "dataview/widgets/filter_dialog.h"
#include "dataview/widgets/view_sort_filter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Reads 编号 through the grid's model for as many rows as shownRows counts, so the list follows the
// sort and the filter and not the numbers the handlers use.
QStringList shownCodes(DataViewControl* dw) {
    QTableView* grid = gridOf(dw);
    QStringList codes;
    for (int row = 0; row < dw->shownRows().count(); ++row)
        codes << grid->model()->index(row, 0).data().toString();
    return codes;
}

// Opens the menu with Shift+F10 on the grid and chooses `entry` with the
// keyboard; the entries the menu showed, each with "(off)" when disabled.
QStringList chooseFromMenu(DataViewControl* dw, const QString& entry) {
    QStringList entries;
    // Queued before the key press, so it runs when an event loop turns with the menu open, be it
    // the menu's own or processEvents below. It writes to locals by reference and so has to run
    // before this function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            entries << action->text() + (action->isEnabled() ? QString() : u"(off)"_s);
            if (action->text() == entry) chosen = action;
        }
        // A text that matches no entry, such as the empty one menuOffersSortAndFilter passes, just
        // closes the menu; the entries read are still returned.
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(gridOf(dw), Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    return entries;
}

// Answers the filter dialog once it shows (after the menu closed): the text
// typed, the column chosen by its label, then Enter (or Escape when `cancel`).
void answerFilterDialog(const QString& text, const QString& column, bool cancel = false) {
    // The dialog does not exist yet when this is called, so a timer looks for it every 10 ms. The
    // function returns before that, which is why the lambda copies its captures.
    auto* wait = new QTimer;
    wait->setInterval(10);
    QObject::connect(wait, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<FilterDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Stopped before the keys are sent so that the dialog is answered once; deleteLater
        // because the timer is still emitting its own signal here.
        wait->stop();
        wait->deleteLater();
        auto* field = dialog->findChild<QLineEdit*>();
        auto* columns = dialog->findChild<QComboBox*>();
        if (columns->currentText() != u"任意列"_s)
            qWarning("the dialog does not start on any column");
        field->insert(text);
        // An empty column leaves the dialog on its starting choice; otherwise the name has to
        // equal a label in the list exactly.
        if (!column.isEmpty()) columns->setCurrentIndex(columns->findText(column));
        QTest::keyClick(field, cancel ? Qt::Key_Escape : Qt::Key_Return);
    });
    wait->start();
}

QLabel* stateLine(DataViewControl* dw) {
    return dw->findChild<QLabel*>(u"filterState"_s);
}

}  // namespace

class TstGridFilter : public QObject {
    Q_OBJECT
private slots:
    void menuOffersSortAndFilter();
    void filterDialogFiltersAndSaysSo_data();
    void filterDialogFiltersAndSaysSo();
    void cancelledDialogChangesNothing();
    void showEveryRowAgain();
    void keyboardSortsOnCurrentColumn();
    void dialogIsReadable();
};

void TstGridFilter::menuOffersSortAndFilter() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    new ViewSortFilter(*dw);
    // With no filter set there is nothing to take back, so the last entry is shown but disabled.
    QCOMPARE(chooseFromMenu(dw, QString()),
             (QStringList{u"升序排列"_s, u"降序排列"_s, u"筛选..."_s, u"取消筛选(off)"_s}));
}

void TstGridFilter::filterDialogFiltersAndSaysSo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("state");
    // All three names contain 子: a filter that hides nothing still counts as a filter, and the
    // line appears.
    QTest::newRow("any column") << u"子"_s << QString() << QStringList{u"A1"_s, u"A2"_s, u"A3"_s}
                                << u"已筛选：显示 3 / 3 行"_s;
    // 财务 occurs in the list's text for A1, not in the code its row stores, so the search has to
    // look at what the cell shows.
    QTest::newRow("the text a list shows")
        << u"财务"_s << QString() << QStringList{u"A1"_s} << u"已筛选：显示 1 / 3 行"_s;
    // In 数量 the 1 matches the 10 of A2 but not the 2 of A1. Searched in any column it would also
    // find A1 by its code, so this row proves that the column chosen counts.
    QTest::newRow("one column") << u"1"_s << u"数量"_s << QStringList{u"A2"_s}
                                << u"已筛选：显示 1 / 3 行"_s;
    QTest::newRow("no row") << u"灯"_s << QString() << QStringList{} << u"已筛选：显示 0 / 3 行"_s;
}

void TstGridFilter::filterDialogFiltersAndSaysSo() {
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QStringList, codes);
    QFETCH(QString, state);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    new ViewSortFilter(*dw);
    // Has to come before the menu is opened, since nothing after chooseFromMenu could answer a
    // modal dialog that is waiting.
    answerFilterDialog(text, column);
    chooseFromMenu(dw, u"筛选..."_s);
    QCOMPARE(shownCodes(dw), codes);
    QVERIFY(stateLine(dw)->isVisible());
    QCOMPARE(stateLine(dw)->text(), state);
    QCOMPARE(dw->rowcount(), 3);  // the handlers still count every row
}

void TstGridFilter::cancelledDialogChangesNothing() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    new ViewSortFilter(*dw);
    // Accepted, 桌 would leave A1 alone, so seeing all three rows afterwards shows that Escape
    // dropped the text.
    answerFilterDialog(u"桌"_s, QString(), true);
    chooseFromMenu(dw, u"筛选..."_s);
    QCOMPARE(shownCodes(dw), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
    QVERIFY(!stateLine(dw)->isVisible());
}

// 取消筛选 shows every row again, in the order sorted on; a row deleted or
// inserted while filtered is counted in the line.
void TstGridFilter::showEveryRowAgain() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    new ViewSortFilter(*dw);
    clickHeader(dw, 2);  // A3 A2 A1
    answerFilterDialog(u"子"_s, u"名称"_s);
    chooseFromMenu(dw, u"筛选..."_s);
    // Row 2 is A2 by the retrieved numbering, although the sort has changed the order on screen;
    // both counts in the line go from 3 to 2.
    QCOMPARE(dw->deleterow(2), 1);
    QCOMPARE(stateLine(dw)->text(), u"已筛选：显示 2 / 2 行"_s);
    QCOMPARE(dw->insertrow(0), 3);
    // The new row is empty and does not contain 子, yet it is shown, and last in spite of the sort,
    // so that it can be filled in.
    QCOMPARE(shownCodes(dw), (QStringList{u"A3"_s, u"A1"_s, QString()}));
    QCOMPARE(stateLine(dw)->text(), u"已筛选：显示 3 / 3 行"_s);
    // The list is searched for whole entries, so a disabled one, reported with "(off)", would not
    // match; this also checks that the entry is enabled while a filter is set.
    QVERIFY(chooseFromMenu(dw, u"取消筛选"_s).contains(u"取消筛选"_s));
    QVERIFY(!stateLine(dw)->isVisible());
    QVERIFY(!dw->shownRows().filtered());
    QCOMPARE(dw->shownRows().count(), 3);
}

void TstGridFilter::keyboardSortsOnCurrentColumn() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    new ViewSortFilter(*dw);
    // The menu entries sort on the current column, so the click is what selects 数量.
    clickCell(dw, 1, 4);  // 数量
    chooseFromMenu(dw, u"降序排列"_s);
    // Compared as numbers 10 comes before 2, where as text 2 would lead; the empty quantity of A3
    // stays last in both directions.
    QCOMPARE(shownCodes(dw), (QStringList{u"A2"_s, u"A1"_s, u"A3"_s}));
    chooseFromMenu(dw, u"升序排列"_s);
    QCOMPARE(shownCodes(dw), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
    QCOMPARE(dw->shownRows().sortColumn(), 4);
}

void TstGridFilter::dialogIsReadable() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    // Built directly and never shown, since its labels and choices can be read without running it.
    FilterDialog dialog(dw->store(), dw);
    auto* field = dialog.findChild<QLineEdit*>();
    auto* columns = dialog.findChild<QComboBox*>();
    QCOMPARE(field->accessibleName(), u"包含文字"_s);
    QCOMPARE(columns->accessibleName(), u"列"_s);
    QStringList choices;
    for (int i = 0; i < columns->count(); ++i) choices << columns->itemText(i);
    // The choice for any column comes first, followed by the column labels in the order of the
    // grid.
    QCOMPARE(choices, (QStringList{u"任意列"_s, u"编号"_s, u"名称"_s, u"金额"_s, u"数量"_s,
                                   u"部门"_s, u"密码"_s, u"级别"_s}));
    QCOMPARE(dialog.windowTitle(), u"筛选"_s);
}

QTEST_MAIN(TstGridFilter)
#include "tst_grid_filter.moc"
