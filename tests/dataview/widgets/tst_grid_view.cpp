/*
 * Opens a grid of three items in a DataViewControl and checks its measurements, the text of its
 * cells, and how clicks, keys and row changes move the current row and column. The control counts
 * rows and columns from 1 and uses row 0 for no row, while the QTableView and its model count from
 * 0, so the tests shift by one when they go from one to the other. The current row and the
 * highlighted rows are separate states: selectrow changes the second without touching the first.
 * Tests insert, delete and retrieve in a fixed order, and later expectations depend on the rows
 * left by earlier steps.
 */
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/widgets/grid_columns.h"
#include "ui/window_units.h"

#include <QHeaderView>
#include <QPalette>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

// The grid layout: bands, labels and columns, the texts it shows, clicks, the
// row highlight and moving with the keyboard.
class TstGridView : public QObject {
    Q_OBJECT
private slots:
    void bandsAndColumnsFollowTheDefinition();
    void cellsShowTheDisplayText_data();
    void cellsShowTheDisplayText();
    void clickOnRowMakesItCurrent();
    void clickOnHeaderOrBelowRowsGivesRowZero();
    void highlightIsIndependentOfCurrentRow();
    void keysMoveBetweenCells();
    void tabGoesOnToNextRow();
    void currentRowStaysValid();
};

void TstGridView::bandsAndColumnsFollowTheDefinition() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QTableView* grid = gridOf(dw);
    QHeaderView* header = grid->horizontalHeader();
    QCOMPARE(header->height(), unitsToPixelsY(76));
    QCOMPARE(grid->rowHeight(0), unitsToPixelsY(88));
    QVERIFY(grid->verticalHeader()->isHidden());
    QVERIFY(!grid->showGrid());
    const ViewDef definition = itemsGridView();
    // Works out field and label rectangles from a cell or header section, so the checks below
    // concern where text stands inside a section and not just the section's size.
    const GridColumns columns(definition);
    int lastEnd = 0;  // in pixels
    // Running position in units. A first column 300 wide spans 9 to 309 and leaves 309 here, so
    // the next field starts at 318.
    int units = 0;    // the same in units
    for (int c = 0; c < definition.columns.size(); ++c) {
        const ColumnDef& column = definition.columns.at(c);
        QCOMPARE(grid->isColumnHidden(c), !column.visible);
        // A hidden column takes no room, so it must not advance either running position.
        if (!column.visible) continue;
        QCOMPARE(header->sectionSize(c), grid->columnWidth(c));
        const QRect section = grid->visualRect(grid->model()->index(0, c));
        const QRect field = columns.fieldRect(section, c);
        // The width is the difference of two converted edges, not a converted width. Rounding each
        // edge from the grid's start keeps the error from growing with the number of columns.
        QCOMPARE(field.width(),
                 unitsToPixelsX(units + 9 + column.width) - unitsToPixelsX(units + 9));
        // The gap between fields is nine units, but both edges are rounded to whole pixels, hence
        // the slack; the first field has no neighbour and is checked exactly below.
        QVERIFY2(field.left() - lastEnd >= unitsToPixelsX(9) - 1 &&
                     field.left() - lastEnd <= unitsToPixelsX(10) + 1,
                 qPrintable(column.name));
        if (lastEnd == 0) QCOMPARE(field.left(), unitsToPixelsX(9));
        QCOMPARE(field.top() - section.top(), unitsToPixelsY(8));
        // Eight units above and 72 of field leave another eight below in a row 88 high.
        QCOMPARE(field.height(), unitsToPixelsY(72));
        // QRect::right() is the last pixel inside the rectangle, so one more gives the first pixel
        // after the field.
        lastEnd = field.right() + 1;
        units += 9 + column.width;
        const QRect label = columns.labelRect(
            QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height()),
            c);
        // A label stands exactly over its field, not over the whole section, which includes the
        // gap as well.
        QCOMPARE(label.left(), field.left());
        QCOMPARE(label.width(), field.width());
        QCOMPARE(label.height(), unitsToPixelsY(60));
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), column.label);
        QCOMPARE(grid->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
    }
    QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(grid->font().family(), u"宋体"_s);
    QCOMPARE(grid->font().pointSize(), 10);
}

void TstGridView::cellsShowTheDisplayText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("shown");
    QTest::newRow("decimal with two places") << 1 << u"金额"_s << u"12.30"_s;
    QTest::newRow("whole decimal") << 2 << u"金额"_s << u"5.00"_s;
    // A missing amount shows as an empty cell and not as 0.00.
    QTest::newRow("empty decimal") << 3 << u"金额"_s << QString();
    QTest::newRow("long") << 2 << u"数量"_s << u"10"_s;
    QTest::newRow("password masked") << 1 << u"密码"_s << u"*********"_s;
    QTest::newRow("list display column") << 1 << u"部门"_s << u"财务部"_s;
    // A code without an entry in the list is shown as it is stored, so the person can still see
    // what the row holds.
    QTest::newRow("value not in the list") << 3 << u"部门"_s << u"D9"_s;
    QTest::newRow("fixed value display") << 2 << u"级别"_s << u"低"_s;
}

void TstGridView::cellsShowTheDisplayText() {
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, shown);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->rowcount(), 3);
    const QModelIndex cell =
        gridOf(dw)->model()->index(row - 1, dw->store().columnNumber(column) - 1);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), shown);
    // A screen reader must get the same text as the screen, which for the password means the mask
    // and not the value.
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), shown);
}

void TstGridView::clickOnRowMakesItCurrent() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QSignalSpy clicked(dw, &DataViewControl::clicked);
    QSignalSpy rowFocus(dw, &DataViewControl::rowfocuschanged);
    clickCell(dw, 3, 3);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the row counted from 1 and the column by name, while the grid's own index
    // for the same row is 2.
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    QCOMPARE(clicked.at(0).at(1).toString(), u"金额"_s);
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(dw->getcolumn(), 3);
    QCOMPARE(rowFocus.count(), 1);
    QCOMPARE(gridOf(dw)->currentIndex().row(), 2);
}

void TstGridView::clickOnHeaderOrBelowRowsGivesRowZero() {
    ControlFixture f;
    // Tall enough to leave empty space under the three rows for the second click.
    DataViewControl* dw = f.open(itemsGridView(), QSize(640, 400));
    dw->setrow(2);
    QSignalSpy clicked(dw, &DataViewControl::clicked);
    clickHeader(dw, 2);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    QCOMPARE(clicked.at(0).at(1).toString(), u"名称"_s);
    QTableView* grid = gridOf(dw);
    const QRect last = grid->visualRect(grid->model()->index(2, 1));
    // Aims 40 pixels under the middle of the third row, past its lower edge, where no cell lies.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 40));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), 0);
    // Clicks that report row 0 must leave the current row where setrow put it and highlight
    // nothing.
    QCOMPARE(dw->getrow(), 2);
    QVERIFY(!dw->isselected(1) && !dw->isselected(2) && !dw->isselected(3));
}

void TstGridView::highlightIsIndependentOfCurrentRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(dw->selectrow(2, true), 1);
    QVERIFY(dw->isselected(2));
    QVERIFY(!dw->isselected(1));
    QCOMPARE(dw->getrow(), 1);
    const QAbstractItemModel* model = gridOf(dw)->model();
    QVERIFY(model->index(1, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    // The highlight belongs to the row and not to its number: highlighted row 2 becomes row 1 and
    // keeps it.
    dw->deleterow(1);
    QVERIFY(dw->isselected(1));
    // Row 0 stands for all rows here, both for clearing and for setting the highlight.
    dw->selectrow(0, false);
    QVERIFY(!dw->isselected(1));
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    dw->selectrow(0, true);
    QVERIFY(dw->isselected(1) && dw->isselected(2));
    // Two rows are left after the deletion, so row 3 is refused.
    QCOMPARE(dw->selectrow(3, true), -1);
}

void TstGridView::keysMoveBetweenCells() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    dw->setfocus();
    QCOMPARE(focused(), gridOf(dw));
    pressKey(Qt::Key_Down);
    QCOMPARE(dw->getrow(), 2);
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->getrow(), 3);
    // Return moves down one row but stays put on the last one and adds none.
    pressKey(Qt::Key_Return);
    QCOMPARE(dw->getrow(), 3);
    pressKey(Qt::Key_Up);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(dw->getcolumn(), 1);
    pressKey(Qt::Key_Right);
    QCOMPARE(dw->getcolumn(), 2);
    pressKey(Qt::Key_Left);
    // The first Left goes from column 2 to 1; the second finds no column to the left and does not
    // wrap to the row above.
    pressKey(Qt::Key_Left);
    QCOMPARE(dw->getcolumn(), 1);
    QCOMPARE(gridOf(dw)->currentIndex(), gridOf(dw)->model()->index(1, 0));
}

void TstGridView::tabGoesOnToNextRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    // 级别 is the last column Tab can reach, so the next Tab goes to the first column of row 2.
    QCOMPARE(dw->setcolumn(u"级别"_s), 1);
    dw->setfocus();
    pressKey(Qt::Key_Tab);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(dw->getcolumn(), 1);
    QCOMPARE(focusedText(), u"A2"_s);
    pressKey(Qt::Key_Tab);
    QCOMPARE(dw->getcolumn(), 2);
    // The first step back goes from column 2 to 1, the second crosses to the last column of row 1,
    // the reverse of the Tab above.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(dw->getcolumn(), dw->store().columnNumber(u"级别"_s));
}

void TstGridView::currentRowStaysValid() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->getrow(), 1);
    dw->setrow(2);
    QCOMPARE(dw->insertrow(1), 1);
    // A row inserted before the current one pushes it down; the current row follows its record A2
    // from 2 to 3.
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(dw->getitemstring(3, u"编号"_s), u"A2"_s);
    // Row 0 means append: with four rows present the new one gets number 5, and the current row
    // does not move.
    QCOMPARE(dw->insertrow(0), 5);
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(dw->setrow(5), 1);
    QCOMPARE(dw->scrolltorow(6), -1);
    QCOMPARE(dw->lastError(), u"第6行不存在"_s);
    QCOMPARE(dw->deleterow(5), 1);
    // The deleted row was current and last, so the current row falls back to the new last one, 4.
    QCOMPARE(dw->getrow(), 4);
    // Reads the three saved rows again; the inserted row, never saved, is gone and the first row
    // is current.
    QCOMPARE(dw->retrieve(), 3);
    QCOMPARE(dw->getrow(), 1);
    // Empties the table behind the control's back, so the next retrieval finds nothing and the
    // current row has to become 0.
    QVERIFY(f.run(u"DELETE FROM 物品"_s));
    QCOMPARE(dw->retrieve(), 0);
    QCOMPARE(dw->getrow(), 0);
    QCOMPARE(dw->setrow(1), -1);
    QCOMPARE(dw->insertrow(0), 1);
    // In an empty grid the first row inserted becomes current by itself, whereas the insertions
    // above left the current record alone.
    QCOMPARE(dw->getrow(), 1);
}

QTEST_MAIN(TstGridView)
#include "tst_grid_view.moc"
