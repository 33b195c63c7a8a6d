// The rows a grid shows over a store: sorted on a column (pinyin, numbers,
// dates, empty cells last), filtered on a text, and following the store's rows
// as they are inserted, deleted and retrieved again, the store itself untouched.
#include "dataview/core/data_store.h"
#include "dataview/core/shown_rows.h"
#include "store_test_database.h"
#include "store_test_views.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Ties on 名称 (车间) and empty cells in every column.
bool fillAssets(StoreTestDatabase& db) {
    // The insert runs only once the table exists, so false covers a failure of either. Rows go in
    // as A1 to A6, which the tests count on as store rows 1 to 6 after a retrieval.
    return db.run(assetTableSql()) &&
           db.run(
               u"INSERT INTO 资产 VALUES ('A1', '生产设备', 5, 1200.50, '2024-01-15', NULL), "
               u"('A2', '办公桌', NULL, 80, '2023-06-01', NULL), "
               u"('A3', NULL, 4, -20, NULL, NULL), "
               u"('A4', '车间', 10, 6999.99, '2022-12-31', NULL), "
               u"('A5', '阿胶', 3, NULL, '2025-01-01', NULL), "
               u"('A6', '车间', NULL, 80, NULL, '另一车间')"_s);
}

// Positions in ShownRows count from 0, rows and columns of a store from 1: every position has to
// pass through storeRow() before the store is asked for its column 1.
QStringList shownCodes(const DataStore& store, const ShownRows& shown) {
    QStringList codes;
    for (qsizetype i = 0; i < shown.count(); ++i)
        codes << store.item(shown.storeRow(i), 1).toString();
    return codes;
}

}  // namespace

class TstShownRows : public QObject {
    Q_OBJECT
private slots:
    void sortOrder_data();
    void sortOrder();
    void filterShowsRowsContainingText_data();
    void filterShowsRowsContainingText();
    void positionsMapBothWays();
    void insertedRowGoesLastAndDeletedRowLeaves();
    void retrievalKeepsSortAndFilter();
    void storeKeepsRowsAsRetrieved();
    void largeSortAgreesWithValues_data();
    void largeSortAgreesWithValues();
};

void TstShownRows::sortOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("codes");
    // By first syllable: 阿胶 (a), 办公桌 (ban), 车间 (che) twice, 生产设备 (sheng), then A3, which has no
    // name.
    QTest::newRow("text by pinyin")
        << 2 << true << QStringList{u"A5"_s, u"A2"_s, u"A4"_s, u"A6"_s, u"A1"_s, u"A3"_s};
    // Not the ascending list read backwards: A4 stays ahead of A6, both being 车间, and A3 stays at
    // the end.
    QTest::newRow("text reversed, ties kept, empty last")
        << 2 << false << QStringList{u"A1"_s, u"A4"_s, u"A6"_s, u"A2"_s, u"A5"_s, u"A3"_s};
    // 3, 4, 5, 10, then the two empty cells as retrieved. Compared as text, 10 would come first.
    QTest::newRow("numbers by value")
        << 3 << true << QStringList{u"A5"_s, u"A3"_s, u"A1"_s, u"A4"_s, u"A2"_s, u"A6"_s};
    QTest::newRow("numbers reversed")
        << 3 << false << QStringList{u"A4"_s, u"A1"_s, u"A3"_s, u"A5"_s, u"A2"_s, u"A6"_s};
    // -20, 80, 80, 1200.50, 6999.99, then A5. An empty amount does not count as 0, which would put
    // A5 right after A3.
    QTest::newRow("amounts, negative first")
        << 4 << true << QStringList{u"A3"_s, u"A2"_s, u"A6"_s, u"A1"_s, u"A4"_s, u"A5"_s};
    QTest::newRow("amounts reversed")
        << 4 << false << QStringList{u"A4"_s, u"A1"_s, u"A2"_s, u"A6"_s, u"A3"_s, u"A5"_s};
    QTest::newRow("dates") << 5 << true
                           << QStringList{u"A4"_s, u"A2"_s, u"A1"_s, u"A5"_s, u"A3"_s, u"A6"_s};
    QTest::newRow("dates reversed")
        << 5 << false << QStringList{u"A5"_s, u"A1"_s, u"A2"_s, u"A4"_s, u"A3"_s, u"A6"_s};
    // Columns count from 1, which leaves 0 free to mean that no column is sorted on.
    QTest::newRow("no sort: as retrieved")
        << 0 << true << QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s};
}

void TstShownRows::sortOrder() {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, codes);
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    // Attached while the store is still empty, so the six rows can get into the shown order only
    // by following the retrieval.
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    shown.sortBy(column, ascending);
    QCOMPARE(shownCodes(store, shown), codes);
    QCOMPARE(shown.sortColumn(), column);
}

void TstShownRows::filterShowsRowsContainingText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("codes");
    // Column 0 searches all columns. A6 has the text both in its name and in its last column and
    // is still listed once.
    QTest::newRow("any column") << u"车间"_s << 0 << QStringList{u"A4"_s, u"A6"_s};
    // Column 6 is the last one, where A6 holds 另一车间: containing the text is enough. A4 has it only
    // in its name and drops out.
    QTest::newRow("one column") << u"车间"_s << 6 << QStringList{u"A6"_s};
    // The cell holds a date, not a text, so the match is made on its written form, here
    // 2024-01-15.
    QTest::newRow("a date as shown") << u"2024"_s << 0 << QStringList{u"A1"_s};
    QTest::newRow("Latin in any case") << u"a1"_s << 1 << QStringList{u"A1"_s};
    QTest::newRow("nothing matches") << u"仓库"_s << 0 << QStringList{};
    // An empty text lifts the filter, so even rows with empty cells are shown and filtered() has
    // to answer false.
    QTest::newRow("empty text: every row")
        << QString() << 0 << QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s};
}

void TstShownRows::filterShowsRowsContainingText() {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QStringList, codes);
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    shown.filterBy(text, column);
    QCOMPARE(shownCodes(store, shown), codes);
    QCOMPARE(shown.count(), codes.size());
    QCOMPARE(shown.filtered(), !text.isEmpty());
}

void TstShownRows::positionsMapBothWays() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    shown.sortBy(2, true);
    shown.filterBy(u"车"_s, 0);
    QCOMPARE(shownCodes(store, shown), (QStringList{u"A4"_s, u"A6"_s}));
    // Sorted and filtered, only store rows 4 and 6 are left, at positions 0 and 1.
    QCOMPARE(shown.shownAt(4), 0);
    QCOMPARE(shown.shownAt(6), 1);
    // Row 1 is filtered out. The answer is -1 because 0 is a valid position.
    QCOMPARE(shown.shownAt(1), -1);
    // Position 2 is past the end. Here 0 can mean none, since store rows begin at 1.
    QCOMPARE(shown.storeRow(2), 0);
    // The RowOrder counts like ShownRows itself: position 1 is the second row shown, store row 6.
    const RowOrder order = shown.order();
    QCOMPARE(order.count, 2);
    QCOMPARE(order.storeRow(1), 6);
}

void TstShownRows::insertedRowGoesLastAndDeletedRowLeaves() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    shown.sortBy(2, true);
    QSignalSpy inserted(&shown, &ShownRows::rowInserted);
    // The new row takes store row 2 and pushes the old rows 2 to 6 down by one, so the stored row
    // numbers behind the shown positions must move too: A5, shown first, goes from row 5 to row 6.
    QCOMPARE(store.insertRow(2).valueOr(-1), 2);
    QCOMPARE(inserted.size(), 1);
    // The signal carries the position shown, 6 for the seventh row, and not the store row 2.
    QCOMPARE(inserted.at(0).at(0).toInt(), 6);
    QCOMPARE(shown.storeRow(6), 2);
    // The new row has no name, as A3 has none, and its store row 2 lies before A3's row 4. A fresh
    // sort would put it ahead of A3; it goes last because an insertion does not sort again. Its
    // empty code reads as an empty string.
    QCOMPARE(shownCodes(store, shown),
             (QStringList{u"A5"_s, u"A2"_s, u"A4"_s, u"A6"_s, u"A1"_s, u"A3"_s, QString()}));
    QSignalSpy removed(&shown, &ShownRows::rowRemoved);
    // Position 2 stands for store row 5 by now, because of the insertion. Deleting it moves A5 and
    // A6 up to rows 5 and 6.
    QVERIFY(store.deleteRow(shown.storeRow(2)));  // A4, shown third
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(shownCodes(store, shown),
             (QStringList{u"A5"_s, u"A2"_s, u"A6"_s, u"A1"_s, u"A3"_s, QString()}));
    // After both shifts the two directions must still agree at every position; a row number not
    // adjusted in one of them shows up here.
    for (qsizetype i = 0; i < shown.count(); ++i) QCOMPARE(shown.shownAt(shown.storeRow(i)), i);
}

void TstShownRows::retrievalKeepsSortAndFilter() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    shown.sortBy(4, false);
    // The filter matches part of the amount's text, so 80 finds 580 as well. That lets the new row
    // A7 pass it after the next retrieval and, sorted downwards, lead the two rows of 80.
    shown.filterBy(u"80"_s, 4);
    QVERIFY(db.run(u"INSERT INTO 资产 VALUES ('A7', '台灯', 1, 580, NULL, NULL)"_s));
    QCOMPARE(store.retrieve().valueOr(-1), 7);
    QCOMPARE(shownCodes(store, shown), (QStringList{u"A7"_s, u"A2"_s, u"A6"_s}));
}

// What is shown changes no row of the store, nor its order or status.
void TstShownRows::storeKeepsRowsAsRetrieved() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), 6);
    // The edited row A3 is then hidden by the filter on 车间; its new name and its modified status
    // must survive that.
    QVERIFY(store.setItem(3, 2, u"新名"_s));
    shown.sortBy(2, false);
    shown.filterBy(u"车间"_s, 2);
    QCOMPARE(store.item(3, 2).toString(), u"新名"_s);
    QCOMPARE(store.rowStatus(3), RowStatus::DataModified);
    QStringList codes;
    for (int r = 1; r <= store.rowCount(); ++r) codes << store.item(r, 1).toString();
    QCOMPARE(codes, (QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s}));
}

// Only columns 3 to 5 are tried, since the test below compares items as whole numbers and has no
// such number for a text.
void TstShownRows::largeSortAgreesWithValues_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("numbers") << 3 << true;
    QTest::newRow("numbers reversed") << 3 << false;
    QTest::newRow("amounts") << 4 << true;
    QTest::newRow("amounts reversed") << 4 << false;
    QTest::newRow("dates") << 5 << true;
    QTest::newRow("dates reversed") << 5 << false;
}

// Enough rows for the way large counts are sorted, with many ties, empty cells,
// negative and large amounts, and edited rows: the order is the order of the
// items themselves, ties as retrieved and empty cells last.
void TstShownRows::largeSortAgreesWithValues() {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    StoreTestDatabase db;
    QVERIFY(db.run(assetTableSql()));
    constexpr int kRows = 3000;
    QStringList values;
    for (int i = 0; i < kRows; ++i) {
        // Just 37 different values, -5 to 31, over 3000 rows, which gives the ties; every eleventh
        // cell is empty.
        const QString years = i % 11 == 0 ? u"NULL"_s : QString::number(i % 37 - 5);
        // The factor runs within -2500 to 2502, jumping from row to row. Row i = 1 gives 7919 %
        // 5003 - 2500 = 416, or 513580242.24: counted in cents, that no longer fits 32 bits.
        const QString cost = i % 13 == 0
                                 ? u"NULL"_s
                                 : QString::number((i * 7919 % 5003 - 2500) * 1234567.89, 'f', 2);
        const QString date =
            i % 17 == 0
                ? u"NULL"_s
                : u"'%1'"_s.arg(QDate(1990, 1, 1).addDays(i * 31 % 9000).toString(Qt::ISODate));
        // The first arg() fills %1, the second fills the other three in one pass. Dates bring
        // their own quotes, so that NULL can stand without any.
        values << u"('C%1', NULL, %2, %3, %4, NULL)"_s.arg(i).arg(years, cost, date);
    }
    QVERIFY(db.run(u"INSERT INTO 资产 VALUES "_s + values.join(u", "_s)));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    ShownRows shown(store);
    QCOMPARE(store.retrieve().valueOr(-1), kRows);
    // Edits made before sorting, each able to move its row: 100 is above the highest years value
    // of 31, the amount of -9999999999.99 is below the lowest generated one, and the third edit
    // empties a date that was filled.
    QVERIFY(store.setItem(5, 3, 100));
    QVERIFY(store.setItem(6, 4, QVariant::fromValue(Decimal{-999999999999})));
    QVERIFY(store.setItem(7, 5, QVariant()));
    shown.sortBy(column, ascending);
    // The value to compare as one integer, whatever the column: cents for an amount, the Julian
    // day for a date. An empty cell gives no value instead of a 0 that would sort among the
    // others.
    const auto count = [&](int row) -> std::optional<qint64> {
        const QVariant value = store.item(row, column);
        if (!value.isValid()) return std::nullopt;
        if (column == 4) return value.value<Decimal>().cents;
        if (column == 5) return value.toDate().toJulianDay();
        return value.toLongLong();
    };
    // The expected order is worked out apart from ShownRows: store rows 1 to 3000, put in order by
    // the items read back from the store.
    std::vector<int> expected(kRows);
    std::iota(expected.begin(), expected.end(), 1);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        const std::optional<qint64> x = count(a), y = count(b);
        // With a cell empty, the direction is not asked: a filled cell goes before an empty one
        // either way, and two empty ones are equal, which keeps them as retrieved.
        if (!x || !y) return x && !y;
        // Downwards the operands are swapped rather than the result negated or the list reversed,
        // so equal values still compare as equal and the stable sort leaves them in store order.
        return ascending ? *x < *y : *y < *x;
    });
    // Checked first, so that the loop compares two lists of the same length. The loop's message
    // names the first position that differs.
    QCOMPARE(shown.count(), kRows);
    for (qsizetype i = 0; i < kRows; ++i)
        QVERIFY2(shown.storeRow(i) == expected[size_t(i)], qPrintable(QString::number(i)));
}

QTEST_GUILESS_MAIN(TstShownRows)
#include "tst_shown_rows.moc"
