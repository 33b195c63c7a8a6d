// Sorting a grid by its column labels: the order shown, the label's arrow as a
// screen reader reads it, and that the rows keep their numbers as retrieved for
// the window's handlers, a deletion and a save.
#include "control_test_fixture.h"
#include "control_test_keys.h"
#include "dataview/core/shown_rows.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// The 编号 of the rows as the grid shows them, top to bottom.
QStringList shownCodes(DataViewControl* dw) {
    QTableView* grid = gridOf(dw);
    QStringList codes;
    for (int row = 0; row < dw->shownRows().count(); ++row)
        codes << grid->model()->index(row, 0).data().toString();
    return codes;
}

QStringList savedItems(ControlFixture& f) {
    QStringList items;
    Transaction& sqlca = f.sqlca();
    const Expected<QList<Row>> rows = sqlca.query(u"SELECT 编号, 名称 FROM 物品 ORDER BY 编号"_s,
                                                  {}, {ValueType::Char, ValueType::Char});
    if (!rows) return {rows.failure().reason};
    for (const Row& row : *rows) items << row.at(0).toString() + u' ' + row.at(1).toString();
    return items;
}

}  // namespace

class TstGridSort : public QObject {
    Q_OBJECT
private slots:
    void labelClickSorts_data();
    void labelClickSorts();
    void sortStateIsReadable();
    void deleteAfterSortRemovesChosenRow();
    void handlersCountRowsAsRetrieved();
    void newRowStaysLast();
    void saveWritesEveryPendingRowOnce();
    void filterMovesCurrentOffHiddenRow();
    void retrievalStartsOnFirstShownRow();
};

void TstGridSort::labelClickSorts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("codes");
    // 桌子 zhuo, 椅子 yi, 柜子 gui; 部门 as shown: 财务部 cai, 行政部 xing, and D9, not
    // in the list, after them: the Chinese collation puts Chinese before Latin.
    // A1's 部门 is set to D3 (仓库 cang) first: by the codes stored A2 would lead.
    QTest::newRow("text by pinyin") << 2 << 1 << QStringList{u"A3"_s, u"A2"_s, u"A1"_s};
    QTest::newRow("again: reversed") << 2 << 2 << QStringList{u"A1"_s, u"A2"_s, u"A3"_s};
    QTest::newRow("the text shown of a list") << 5 << 1 << QStringList{u"A1"_s, u"A2"_s, u"A3"_s};
    QTest::newRow("numbers, empty last") << 4 << 1 << QStringList{u"A1"_s, u"A2"_s, u"A3"_s};
    QTest::newRow("numbers reversed, empty last")
        << 4 << 2 << QStringList{u"A2"_s, u"A1"_s, u"A3"_s};
    QTest::newRow("amounts") << 3 << 1 << QStringList{u"A2"_s, u"A1"_s, u"A3"_s};
    QTest::newRow("a third click: ascending again")
        << 3 << 3 << QStringList{u"A2"_s, u"A1"_s, u"A3"_s};
}

void TstGridSort::labelClickSorts() {
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, codes);
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->setitem(1, u"部门"_s, u"D3"_s), 1);
    for (int i = 0; i < clicks; ++i) clickHeader(dw, column);
    QCOMPARE(shownCodes(dw), codes);
    QCOMPARE(gridOf(dw)->horizontalHeader()->sortIndicatorSection(), column - 1);
}

// The label of the sorted column says so, and only that label.
void TstGridSort::sortStateIsReadable() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QTableView* grid = gridOf(dw);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table && table->tableInterface());
    auto description = [&](int column) {
        return grid->model()
            ->headerData(column - 1, Qt::Horizontal, Qt::AccessibleDescriptionRole)
            .toString();
    };
    QCOMPARE(description(2), QString());
    clickHeader(dw, 2);
    QCOMPARE(description(2), u"升序排列"_s);
    clickHeader(dw, 2);
    QCOMPARE(description(2), u"降序排列"_s);
    clickHeader(dw, 4);
    QCOMPARE(description(2), QString());
    QCOMPARE(description(4), u"升序排列"_s);
    // The header cell a screen reader reads, as the table's first child.
    QAccessibleInterface* header = table->child(4);
    QVERIFY(header);
    QCOMPARE(header->role(), QAccessible::ColumnHeader);
    QCOMPARE(header->text(QAccessible::Name), u"数量"_s);
    QCOMPARE(header->text(QAccessible::Description), u"升序排列"_s);
}

void TstGridSort::deleteAfterSortRemovesChosenRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    clickHeader(dw, 2);  // 柜子 A3, 椅子 A2, 桌子 A1
    clickCell(dw, 1, 1);
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(dw->deleterow(dw->getrow()), 1);
    QCOMPARE(shownCodes(dw), (QStringList{u"A2"_s, u"A1"_s}));
    QCOMPARE(dw->update(), 1);
    QCOMPARE(savedItems(f), (QStringList{u"A1 桌子"_s, u"A2 椅子"_s}));
}

void TstGridSort::handlersCountRowsAsRetrieved() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    clickHeader(dw, 2);
    clickHeader(dw, 2);  // 桌子 A1, 椅子 A2, 柜子 A3
    clickHeader(dw, 4);  // 2 A1, 10 A2, empty A3
    clickHeader(dw, 4);  // A2, A1, A3
    clickCell(dw, 1, 2);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(dw->getitemstring(1, u"编号"_s), u"A1"_s);
    QCOMPARE(dw->setitem(3, u"名称"_s, u"书柜"_s), 1);
    QCOMPARE(gridOf(dw)->model()->index(2, 1).data().toString(), u"书柜"_s);
    QCOMPARE(shownCodes(dw), (QStringList{u"A2"_s, u"A1"_s, u"A3"_s}));
}

// A row inserted while sorted is shown last, where it is typed into, and keeps
// its place as its cells are set.
void TstGridSort::newRowStaysLast() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    clickHeader(dw, 2);
    const int row = dw->insertrow(1);
    QCOMPARE(row, 1);
    QCOMPARE(dw->setitem(row, u"编号"_s, u"A0"_s), 1);
    QCOMPARE(dw->setitem(row, u"名称"_s, u"阿胶"_s), 1);
    QCOMPARE(shownCodes(dw), (QStringList{u"A3"_s, u"A2"_s, u"A1"_s, u"A0"_s}));
    QCOMPARE(dw->setrow(row), 1);
    QCOMPARE(gridOf(dw)->currentIndex().row(), 3);
}

// Sorting and filtering show other rows; the save writes every pending change,
// the rows not shown included, and none twice.
void TstGridSort::saveWritesEveryPendingRowOnce() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    QCOMPARE(dw->setitem(1, u"名称"_s, u"书桌"_s), 1);
    QCOMPARE(dw->deleterow(2), 1);
    const int row = dw->insertrow(0);
    QCOMPARE(dw->setitem(row, u"编号"_s, u"A4"_s), 1);
    QCOMPARE(dw->setitem(row, u"名称"_s, u"台灯"_s), 1);
    clickHeader(dw, 2);
    dw->shownRows().filterBy(u"灯"_s, 0);
    QCOMPARE(shownCodes(dw), (QStringList{u"A4"_s}));
    QCOMPARE(dw->update(), 1);
    QCOMPARE(savedItems(f), (QStringList{u"A1 书桌"_s, u"A3 柜子"_s, u"A4 台灯"_s}));
    QCOMPARE(dw->update(), 1);  // nothing pending any more
    QCOMPARE(savedItems(f), (QStringList{u"A1 书桌"_s, u"A3 柜子"_s, u"A4 台灯"_s}));
    QCOMPARE(shownCodes(dw), (QStringList{u"A4"_s}));
}

// The current row is one the person sees: a filter that hides it moves it to
// the first row shown, and so does a deletion whose next row is hidden, so that
// what a handler does to the current row it does to a row on screen.
void TstGridSort::filterMovesCurrentOffHiddenRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    clickCell(dw, 3, 1);
    QCOMPARE(dw->getrow(), 3);
    QSignalSpy moved(dw, &DataViewControl::rowfocuschanged);
    dw->shownRows().filterBy(u"子"_s, 0);  // every row
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(moved.size(), 0);
    dw->shownRows().filterBy(u"部"_s, 0);  // 财务部 A1, 行政部 A2
    QCOMPARE(dw->getrow(), 1);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(gridOf(dw)->currentIndex().row(), 0);
    clickCell(dw, 2, 1);
    QCOMPARE(dw->getrow(), 2);
    QCOMPARE(dw->deleterow(dw->getrow()), 1);
    QCOMPARE(dw->getrow(), 1);  // A3 follows in the store, but is hidden
    QCOMPARE(dw->update(), 1);
    QCOMPARE(savedItems(f), (QStringList{u"A1 桌子"_s, u"A3 柜子"_s}));
    dw->shownRows().filterBy(u"无此名称"_s, 0);
    QCOMPARE(dw->getrow(), 0);
    dw->shownRows().filterBy(QString(), 0);
    QCOMPARE(dw->getrow(), 1);
}

void TstGridSort::retrievalStartsOnFirstShownRow() {
    ControlFixture f;
    DataViewControl* dw = f.open(itemsGridView());
    clickHeader(dw, 2);  // 柜子 A3, 椅子 A2, 桌子 A1
    QVERIFY(dw->retrieve() > 0);
    QCOMPARE(dw->getrow(), 3);
    QCOMPARE(gridOf(dw)->currentIndex().row(), 0);
}

QTEST_MAIN(TstGridSort)
#include "tst_grid_sort.moc"
