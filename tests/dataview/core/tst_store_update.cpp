// A data store over a real SQLite database through the ODBC driver: retrieval,
// the row buffers, update() by key with only the columns written back, and what
// a failed update leaves behind (everything pending, so a second try writes it all).
#include "dataview/core/data_store.h"
#include "db/transaction.h"
#include "store_test_database.h"
#include "store_test_views.h"
#include "support/test_server.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

// Types for reading a 资产 row back with SELECT *, in the order the table lists its columns: 编号, 名称,
// 年限, 原值, 日期, 备注. The list goes by position, so a column added to or moved in the table has to be
// added or moved here too.
const QList<ValueType> kAssetTypes = {ValueType::Char,    ValueType::Char, ValueType::Long,
                                      ValueType::Decimal, ValueType::Date, ValueType::Char};

// A drop-down list view over text columns, and a form that reads nothing.
ViewDef listView(const QString& name, const QString& table, const QStringList& columns) {
    // Column order matters to the callers: the tests address the list's columns by number, so for
    // {编号, 用户名} column 1 is the stored value and column 2 the text shown.
    QList<ColumnDef> texts;
    for (const QString& column : columns) texts << typedColumn(column, ValueType::Char, 0, 10);
    return gridView(name, table, QString(), texts);
}

// With retrieves off the view needs no table of its own. Its rows come from insertRow(), which
// lets the drop-down tests put a value in a field without any data behind the form.
ViewDef formView(const QList<ColumnDef>& columns) {
    ViewDef form;
    form.name = u"dw_form"_s;
    form.retrieves = false;
    form.columns = columns;
    return form;
}

// Amounts are compared as whole cents, so no binary fraction enters a comparison: dec(120050) is
// 1200.50.
QVariant dec(qint64 cents) {
    return QVariant::fromValue(Decimal{cents});
}

// Reads the register itself, not the store's buffer. The ORDER BY makes the result independent of
// the order of insertion, so expected lists are written in key order.
QStringList codes(StoreTestDatabase& db) {
    QStringList result;
    for (const Row& row :
         db.rows(u"SELECT 类别编号 FROM 类别编号 ORDER BY 类别编号"_s, {ValueType::Char}))
        result << row.at(0).toString();
    return result;
}

// The counterpart of codes() for the store's buffer: rows and columns count from 1, deleted rows
// are left out, and the order is that of the rows in the store, not of their keys.
QStringList storeCodes(const DataStore& store) {
    QStringList result;
    for (int r = 1; r <= store.rowCount(); ++r) result << store.item(r, 1).toString();
    return result;
}

// Entry 0 of the list is row 1 of the store. Tests take one such list before a save that must fail
// and compare it with another afterwards.
QList<RowStatus> statuses(const DataStore& store) {
    QList<RowStatus> result;
    for (int r = 1; r <= store.rowCount(); ++r) result << store.rowStatus(r);
    return result;
}

// Stops at the first statement that fails, so that a caller's QVERIFY ends the test before it
// works on half a register. The values go into the SQL text as they stand and must hold no single
// quote.
bool fillCodes(StoreTestDatabase& db, const QStringList& values) {
    if (!db.run(codeTableSql())) return false;
    for (const QString& v : values)
        if (!db.run(u"INSERT INTO 类别编号 VALUES ('%1')"_s.arg(v))) return false;
    return true;
}

// The three rows differ where the tests need it: A1 has every column filled, A2 an amount stored
// without decimals and a NULL 备注, and A3 a NULL 日期. Tests count on these rows being 1, 2 and 3
// after a retrieval.
bool fillAssets(StoreTestDatabase& db) {
    return db.run(assetTableSql()) &&
           db.run(u"INSERT INTO 资产 VALUES ('A1', '桌子', 5, 1200.50, '2024-01-15', '旧')"_s) &&
           db.run(u"INSERT INTO 资产 VALUES ('A2', '椅子', 3, 80, '2023-06-01', NULL)"_s) &&
           db.run(u"INSERT INTO 资产 VALUES ('A3', '电脑', 4, 6999.99, NULL, '新')"_s);
}

}  // namespace

// Each test builds its own StoreTestDatabase and fills it, so the slots share no rows and can be
// run singly or in another order.
class TstStoreUpdate : public QObject {
    Q_OBJECT
private slots:
    void retrieveReadsEveryRowTyped();
    void retrieveDropsPendingChanges();
    void retrieveFailureAndViewsThatReadNothing();
    void editingRetrievedRowStatus();
    void updateWritesByOriginalKey();
    void writtenRowsEditedAndDeletedByWhatWasWritten();
    void failedUpdateKeepsEverythingPending();
    void manyNewRowsWrittenInBatches();
    void tooWideTextRefusedBeforeAnyStatement();
    void textNotInGbkRefusedBeforeAnyStatement();
    void rowChangedMeanwhileFails();
    // Qt Test pairs this slot with refusedKeyNamesItsRow() by the suffix _data and runs that test
    // once for each row added here; renaming one means renaming the other.
    void refusedKeyNamesItsRow_data();
    void refusedKeyNamesItsRow();
    void databaseKeyReadBack();
    void failedAttemptKeepsNoReadBackKey();
    void dropDownStoresFilledWhenBound();
    void dropDownListsThatCannotBeRead();
    void dropDownShowsTheFirstMatchingRow();
};

void TstStoreUpdate::retrieveReadsEveryRowTyped() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    // Connected before the retrieval, as a spy counts only what is emitted after it is made.
    QSignalSpy reset(&store, &DataStore::reset);
    const QVariantList arguments{QDate(2025, 3, 31)};
    // valueOr(-1) keeps a failed retrieval apart from an empty one: failure gives -1, no rows give
    // 0.
    QCOMPARE(store.retrieve(arguments).valueOr(-1), 3);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(store.retrievalArguments(), arguments);
    QCOMPARE(store.item(1, u"名称"_s), QVariant(u"桌子"_s));
    QCOMPARE(store.item(1, u"年限"_s), QVariant(5));
    QCOMPARE(store.item(1, u"原值"_s), dec(120050));
    QCOMPARE(store.item(1, u"日期"_s), QVariant(QDate(2024, 1, 15)));
    QCOMPARE(store.item(3, u"日期"_s), QVariant());
    // The register holds a plain 80 for A2, and the display text still carries both decimals.
    QCOMPARE(store.displayText(2, store.columnNumber(u"原值"_s)), u"80.00"_s);
    QCOMPARE(store.modifiedCount(), 0);
    QCOMPARE(store.rowStatus(2), RowStatus::NotModified);
}

void TstStoreUpdate::retrieveDropsPendingChanges() {
    StoreTestDatabase db;
    QVERIFY(fillCodes(db, {u"A"_s, u"B"_s}));
    DataStore store(codeTableView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 2);
    // One pending change of each kind, an edited row, a deleted one and a new one, so that the
    // second retrieval has to clear the deleted rows as well as the visible ones.
    QVERIFY(store.setItemText(1, 1, u"A9"_s));
    QVERIFY(store.deleteRow(2));
    QVERIFY(store.insertRow(0));
    QCOMPARE(store.retrieve().valueOr(-1), 2);
    QCOMPARE(storeCodes(store), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(store.deletedCount(), 0);
    QCOMPARE(store.modifiedCount(), 0);
    // A retrieval without arguments leaves an empty list of them.
    QCOMPARE(store.retrievalArguments(), QVariantList());
}

void TstStoreUpdate::retrieveFailureAndViewsThatReadNothing() {
    StoreTestDatabase db;
    ViewDef missing = codeTableView();
    // Only the table's name is altered, so the retrieval fails in the database and not in the
    // view's definition; the error must then carry some text for the user.
    missing.table = u"没有这张表"_s;
    DataStore failing(missing);
    QVERIFY(failing.setTransObject(&db.sqlca()));
    const Expected<int> failed = failing.retrieve();
    QVERIFY(!failed);
    QVERIFY(!failed.error().isEmpty());

    DataStore unbound(codeTableView());
    Transaction notConnected;
    // Binding to a transaction that is not connected is refused, and the store stays without a
    // usable connection: retrieve() gives the same message instead of trying a query.
    QCOMPARE(unbound.setTransObject(&notConnected).error(), u"没有连接数据库"_s);
    QCOMPARE(unbound.retrieve().error(), u"没有连接数据库"_s);

    // The login form names no readable table and is never queried.
    missing.retrieves = false;
    DataStore form(missing);
    QVERIFY(form.setTransObject(&db.sqlca()));
    // A row put in beforehand shows that retrieve() empties the buffer even for a view that reads
    // nothing. The view still names the table that does not exist, so a query sent by mistake
    // would come back as -1 and not as 0.
    QVERIFY(form.insertRow(0));
    QCOMPARE(form.retrieve().valueOr(-1), 0);
    QCOMPARE(form.rowCount(), 0);
}

void TstStoreUpdate::editingRetrievedRowStatus() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    const int name = store.columnNumber(u"名称"_s);
    // Typing the value a row already holds is no change. The amount below shows that values are
    // compared and not their text: "1200.5" and the stored 1200.50 are both 120050 cents.
    QVERIFY(store.setItemText(1, name, u"桌子"_s));
    QCOMPARE(store.rowStatus(1), RowStatus::NotModified);
    QVERIFY(store.setItemText(1, store.columnNumber(u"原值"_s), u"1200.5"_s));
    QCOMPARE(store.rowStatus(1), RowStatus::NotModified);
    QVERIFY(store.setItemText(1, name, u"书桌"_s));
    QCOMPARE(store.rowStatus(1), RowStatus::DataModified);
    // The value as retrieved stays beside the new one, since update() needs it to find the row in
    // the register.
    QCOMPARE(store.originalItem(1, name), QVariant(u"桌子"_s));
    QCOMPARE(store.item(1, name), QVariant(u"书桌"_s));
    QCOMPARE(store.rowStatus(2), RowStatus::NotModified);
}

void TstStoreUpdate::updateWritesByOriginalKey() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 3);

    const int key = store.columnNumber(u"编号"_s);
    QVERIFY(store.setItemText(1, store.columnNumber(u"名称"_s), u"书桌"_s));
    // 备注 is read but not written back, so the edit stays in the store and the register keeps 旧 for
    // A1, as the expected rows below show.
    QVERIFY(store.setItemText(1, store.columnNumber(u"备注"_s), u"不写回"_s));
    QVERIFY(store.setItemText(3, key, u"A9"_s));  // the key itself changes
    QVERIFY(store.setItemText(3, store.columnNumber(u"原值"_s), u"7000"_s));
    // The key is changed before the row is deleted. A deletion that looked for Z would find no
    // row; it has to look for A2.
    QVERIFY(store.setItemText(2, key, u"Z"_s));
    QVERIFY(store.deleteRow(2));  // 椅子 goes, found by the key it was retrieved with
    // insertRow(0) appends and returns the new row's number. With 椅子 deleted, 电脑 has moved up to
    // row 2 and the new row is row 3.
    const int row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, key, u"A4"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"年限"_s), u"10"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"日期"_s), u"2025/2/28"_s));
    QVERIFY(store.setItemText(row, store.columnNumber(u"备注"_s), u"也不写回"_s));
    QCOMPARE(store.deletedCount(), 1);

    QSignalSpy updated(&store, &DataStore::updated);
    QVERIFY(store.update());
    QCOMPARE(updated.count(), 1);
    // update() without an argument clears the pending state itself, before any commit. The rows
    // are NotModified at once, the deleted row is forgotten, and the original key of row 2 is now
    // the written A9.
    QCOMPARE(store.modifiedCount(), 0);
    QCOMPARE(store.deletedCount(), 0);
    QCOMPARE(statuses(store), QList<RowStatus>(3, RowStatus::NotModified));
    QCOMPARE(store.originalItem(2, key), QVariant(u"A9"_s));

    const QList<Row> rows = db.rows(u"SELECT * FROM 资产 ORDER BY 编号"_s, kAssetTypes);
    // In key order, so the new A4 stands between the other two. The columns it was not given, and
    // 备注, which was typed but is not written back, are NULL.
    const QList<Row> expected = {
        {u"A1"_s, u"书桌"_s, 5, dec(120050), QDate(2024, 1, 15), u"旧"_s},
        {u"A4"_s, QVariant(), 10, QVariant(), QDate(2025, 2, 28), QVariant()},
        {u"A9"_s, u"电脑"_s, 4, dec(700000), QVariant(), u"新"_s},
    };
    QCOMPARE(rows, expected);

    // The rows as written are now the rows as retrieved: a second change updates by the new key.
    QVERIFY(store.setItemText(2, store.columnNumber(u"名称"_s), u"主机"_s));
    QVERIFY(store.update());
    QCOMPARE(db.rows(u"SELECT 名称 FROM 资产 WHERE 编号 = 'A9'"_s, {ValueType::Char}),
             (QList<Row>{{u"主机"_s}}));
}

// After an update the rows hold what was written: a row written as new, or
// edited twice, is found again by the values it was written with.
void TstStoreUpdate::writtenRowsEditedAndDeletedByWhatWasWritten() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 3);
    const int key = store.columnNumber(u"编号"_s);
    const int name = store.columnNumber(u"名称"_s);
    // The key of row 1 goes from A1 to A7 here and from A7 to A8 after the update. The second step
    // finds its row only if the store took A7 as the original value once it was written; A1 is no
    // longer in the register.
    QVERIFY(store.setItemText(1, key, u"A7"_s));
    const int added = *store.insertRow(0);
    QVERIFY(store.setItemText(added, key, u"A5"_s));
    QVERIFY(store.setItemText(added, name, u"柜子"_s));
    QVERIFY(store.update());

    QVERIFY(store.setItemText(1, key, u"A8"_s));
    QCOMPARE(store.originalItem(1, key), QVariant(u"A7"_s));
    QCOMPARE(store.originalItem(added, name), QVariant(u"柜子"_s));
    // The key is edited to A6 just before the deletion and never reaches the register. If the
    // deletion went by the value on screen, it would match nothing and the update would be
    // refused.
    QVERIFY(store.setItemText(added, key, u"A6"_s));
    QVERIFY(store.deleteRow(added));  // found by A5, the key it was written with
    QVERIFY(store.update());
    QCOMPARE(
        db.rows(u"SELECT 编号, 名称 FROM 资产 ORDER BY 编号"_s, {ValueType::Char, ValueType::Char}),
        (QList<Row>{{u"A2"_s, u"椅子"_s}, {u"A3"_s, u"电脑"_s}, {u"A8"_s, u"桌子"_s}}));
}

void TstStoreUpdate::failedUpdateKeepsEverythingPending() {
    StoreTestDatabase db;
    QVERIFY(fillCodes(db, {u"A"_s, u"B"_s, u"C"_s}));
    DataStore store(codeTableView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 3);
    // The pending work is set up so that the deletion and the change can go through before the
    // duplicate is met. The failure then comes with statements already sent, which is the case
    // where a store could wrongly count some rows as saved.
    QVERIFY(store.deleteRow(3));                // C
    QVERIFY(store.setItemText(2, 1, u"B2"_s));  // B -> B2
    int row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, 1, u"D"_s));
    row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, 1, u"A"_s));  // duplicate key: the insert fails last
    const QList<RowStatus> before = statuses(store);

    QSignalSpy updated(&store, &DataStore::updated);
    const Result saved = store.update();
    // The message has two parts: the store's own sentence naming the key column and the value,
    // then the text for the duplicate key from the database.
    QCOMPARE(saved.error(),
             u"类别编号“A”已经存在\n"_s + duplicateKeyText(u"类别编号"_s, u"类别编号"_s, u"A"_s));
    QCOMPARE(updated.count(), 0);
    // The test undoes the statements already sent by a rollback of its own. The store's buffers
    // are untouched by it: the checks below find the same rows, statuses and original values as
    // before the attempt.
    QCOMPARE(db.sqlca().rollback(), 0);

    QCOMPARE(storeCodes(store), (QStringList{u"A"_s, u"B2"_s, u"D"_s, u"A"_s}));
    QCOMPARE(statuses(store), before);
    QCOMPARE(store.deletedCount(), 1);
    QCOMPARE(store.originalItem(2, 1), QVariant(u"B"_s));
    QCOMPARE(codes(db), (QStringList{u"A"_s, u"B"_s, u"C"_s}));

    // Only the offending row is corrected. The second update has to send everything again, C's
    // deletion, B to B2 and both new rows, because the rollback took back the first attempt.
    QVERIFY(store.setItemText(4, 1, u"E"_s));
    QVERIFY(store.update());
    QCOMPARE(db.sqlca().commit(), 0);
    QCOMPARE(codes(db), (QStringList{u"A"_s, u"B2"_s, u"D"_s, u"E"_s}));
}

// New rows go in multi-row INSERTs of the rows that write the same columns; more
// rows than one statement takes, and rows writing other columns between them,
// still arrive each with its own values, and a bad row stops the whole update.
void TstStoreUpdate::manyNewRowsWrittenInBatches() {
    StoreTestDatabase db;
    QVERIFY(db.run(assetTableSql()));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    const int key = store.columnNumber(u"编号"_s);
    const int name = store.columnNumber(u"名称"_s);
    const int life = store.columnNumber(u"年限"_s);
    QList<Row> expected;
    for (int i = 0; i < 450; ++i) {
        const int row = *store.insertRow(0);
        // Padded to three digits, so that text order is number order: N007 comes before N010, and
        // ORDER BY 编号 returns the rows in the order of the expected list.
        const QString code = u"N%1"_s.arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(store.setItem(row, key, code));
        QVERIFY(store.setItem(row, life, i));
        // True for i = 7, 107, 207, 307 and 407. These rows write 名称 as well, a different set of
        // columns, and so interrupt the run of rows that write only 编号 and 年限.
        const bool named = i % 100 == 7;
        if (named) QVERIFY(store.setItem(row, name, u"名称%1"_s.arg(i)));
        expected << Row{code, named ? QVariant(u"名称%1"_s.arg(i)) : QVariant(), i};
    }
    // Row 300 was made with i = 299 and held N299; N000 belongs to row 1. After the refusal and
    // the rollback the count must be 0, so no row of an earlier statement may remain.
    QVERIFY(store.setItem(300, key, u"N000"_s));  // a duplicate key within a batch
    QCOMPARE(store.update().error(),
             u"编号“N000”已经存在\n"_s + duplicateKeyText(u"资产"_s, u"编号"_s, u"N000"_s));
    QCOMPARE(db.sqlca().rollback(), 0);
    QCOMPARE(db.rows(u"SELECT count(*) FROM 资产"_s, {ValueType::Long}), (QList<Row>{{0}}));

    // With its own key back, the same 450 pending rows are written. 年限 equals i in each, so a
    // value bound to the wrong row of a batch would show in the comparison.
    QVERIFY(store.setItem(300, key, u"N299"_s));
    QVERIFY(store.update());
    QCOMPARE(db.sqlca().commit(), 0);
    QCOMPARE(db.rows(u"SELECT 编号, 名称, 年限 FROM 资产 ORDER BY 编号"_s,
                     {ValueType::Char, ValueType::Char, ValueType::Long}),
             expected);
}

void TstStoreUpdate::tooWideTextRefusedBeforeAnyStatement() {
    StoreTestDatabase db;
    QVERIFY(fillCodes(db, {u"A"_s, u"B"_s}));
    DataStore store(codeTableView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    QVERIFY(store.deleteRow(1));
    // Row 1 is now B, as A's deletion moved it up. A deletion and a change are pending ahead of
    // the bad row, so the check must cover all the rows before the first statement goes out.
    QVERIFY(store.setItemText(1, 1, u"B2"_s));
    // U+4E2D takes two bytes in GBK: 26 of them are 52 bytes, over the limit of 50, though only 26
    // characters. The 25 used further down are exactly 50 bytes and must pass.
    const QString wide(26, QChar(0x4E2D));
    const int row = *store.insertRow(0);
    QVERIFY(store.setItem(row, 1, wide));

    QCOMPARE(store.update().error(), u"第2行“类别编号”的内容超过50个字节"_s);
    // Not rolled back: had anything been sent, this connection would see it.
    QCOMPARE(codes(db), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(store.deletedCount(), 1);
    QCOMPARE(store.item(row, 1), QVariant(wide));

    const QString full(25, QChar(0x4E2D));
    QVERIFY(store.setItemText(row, 1, full));
    QVERIFY(store.update());
    QCOMPARE(codes(db), (QStringList{u"B2"_s, full}));
}

void TstStoreUpdate::textNotInGbkRefusedBeforeAnyStatement() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    DataStore store(assetView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    QVERIFY(store.deleteRow(1));
    // U+1F600 has no character in GBK. The row is number 1 because the deletion of A1 moved 椅子 up,
    // and that deletion must not have been sent either: three rows are still counted.
    QVERIFY(store.setItem(1, store.columnNumber(u"名称"_s), u"椅子\U0001F600"_s));
    QCOMPARE(store.update().error(), u"第1行“名称”的内容含有不能保存的字符"_s);
    QCOMPARE(db.rows(u"SELECT 编号 FROM 资产"_s, {ValueType::Char}).size(), 3);

    // A column not written back is not the database's business.
    QVERIFY(store.setItem(1, store.columnNumber(u"名称"_s), u"椅子"_s));
    QVERIFY(store.setItem(1, store.columnNumber(u"备注"_s), QString(30, QChar(0x4E2D))));
    QVERIFY(store.update());
}

void TstStoreUpdate::rowChangedMeanwhileFails() {
    StoreTestDatabase db;
    QVERIFY(fillCodes(db, {u"A"_s, u"B"_s}));
    DataStore store(codeTableView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    // Ends the transaction the retrieval opened. A read left open on a SQLite file can keep the
    // other connection from committing its change.
    QCOMPARE(db.sqlca().commit(), 0);

    std::unique_ptr<Transaction> other = db.connectAgain();
    QCOMPARE(other->execute(u"DELETE FROM 类别编号"_s, {}), 0);
    QCOMPARE(other->commit(), 0);

    QVERIFY(store.setItemText(1, 1, u"A2"_s));
    // The changed row is looked for by A, the key as retrieved, and no row matches. The store
    // reports this as an error, since the database itself sees nothing wrong in an UPDATE that
    // touches no row.
    QCOMPARE(store.update().error(), u"第1行已被其他用户修改或删除，请重新检索后再保存"_s);
    QCOMPARE(store.rowStatus(1), RowStatus::DataModified);
    QCOMPARE(db.sqlca().rollback(), 0);

    // A fresh row for the second half, which repeats the case with a deletion. The rollback above
    // and the commit after the retrieval leave the file free for the other connection each time.
    QCOMPARE(other->execute(u"INSERT INTO 类别编号 VALUES ('X')"_s, {}), 0);
    QCOMPARE(other->commit(), 0);
    QCOMPARE(store.retrieve().valueOr(-1), 1);
    QCOMPARE(db.sqlca().commit(), 0);
    QCOMPARE(other->execute(u"DELETE FROM 类别编号"_s, {}), 0);
    QCOMPARE(other->commit(), 0);
    QVERIFY(store.deleteRow(1));
    // The message gives the number the row had before it was deleted, and the deletion stays
    // pending after the refusal.
    QCOMPARE(store.update().error(), u"第1行已被其他用户修改或删除，请重新检索后再保存"_s);
    QCOMPARE(store.deletedCount(), 1);
}

// A key that is missing is refused before anything is sent; one the database
// already holds is named by the row that brought it, also out of a batch of rows
// and when a stored row's key is changed.
void TstStoreUpdate::refusedKeyNamesItsRow_data() {
    // Rows 1 and 2 are the stored A and B, so added rows count from 3. A null QString in the first
    // column makes a row whose key is never typed; in the second it leaves the stored row alone.
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("changedFirst");  // the new key of the stored row "A"; "" for none
    QTest::addColumn<QString>("refusal");
    // Refusals by the database carry the store's sentence and the driver's text. Those for a
    // missing key, further down, are the store's own and name a row number: with C in row 3, the
    // row without a key is row 4.
    const auto refused = [](const QString& key) {
        return u"类别编号“%1”已经存在\n"_s.arg(key) +
               duplicateKeyText(u"类别编号"_s, u"类别编号"_s, key);
    };
    QTest::newRow("added row holds a stored key")
        << QStringList{u"C"_s, u"B"_s, u"D"_s} << QString() << refused(u"B"_s);
    QTest::newRow("two added rows hold the same key")
        << QStringList{u"C"_s, u"D"_s, u"C"_s} << QString() << refused(u"C"_s);
    QTest::newRow("stored row takes another's key") << QStringList{} << u"B"_s << refused(u"B"_s);
    QTest::newRow("added row without a key")
        << QStringList{u"C"_s, QString()} << QString() << u"第4行“类别编号”没有输入数据"_s;
    QTest::newRow("stored row's key removed")
        << QStringList{u"C"_s} << u""_s << u"第1行“类别编号”没有输入数据"_s;
}

void TstStoreUpdate::refusedKeyNamesItsRow() {
    QFETCH(QStringList, added);
    QFETCH(QString, changedFirst);
    QFETCH(QString, refusal);
    StoreTestDatabase db;
    QVERIFY(fillCodes(db, {u"A"_s, u"B"_s}));
    DataStore store(codeTableView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    // isNull() and not isEmpty() decides here, as typing an empty key is a case of its own and
    // differs from typing nothing.
    if (!changedFirst.isNull()) QVERIFY(store.setItemText(1, 1, changedFirst));
    for (const QString& key : added) {
        const int row = *store.insertRow(0);
        if (!key.isNull()) QVERIFY(store.setItemText(row, 1, key));
    }
    QCOMPARE(store.update().error(), refusal);
    QCOMPARE(db.sqlca().rollback(), 0);
    QCOMPARE(codes(db), (QStringList{u"A"_s, u"B"_s}));
    // Every added row counts as modified, also the one in which nothing was typed, so the refused
    // save has dropped none of them.
    QCOMPARE(store.modifiedCount(), added.size() + (changedFirst.isNull() ? 0 : 1));
}

void TstStoreUpdate::databaseKeyReadBack() {
    StoreTestDatabase db;
    QVERIFY(db.run(borrowTableSql()));
    DataStore store(borrowView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.retrieve().valueOr(-1), 0);
    const int key = store.columnNumber(u"编号"_s);
    for (const QString& name : {u"张三"_s, u"李四"_s}) {
        const int row = *store.insertRow(0);
        // 借用日期 is filled in by insertRow() itself, before anything is typed.
        QCOMPARE(store.item(row, u"借用日期"_s), QVariant(QDate::currentDate()));
        QVERIFY(store.setItemText(row, 1, name));
        QVERIFY(store.setItemText(row, store.columnNumber(u"备注"_s), u"不保存"_s));
    }
    QVERIFY(store.update());
    QCOMPARE(store.modifiedCount(), 0);

    const QList<Row> written = db.rows(
        u"SELECT 编号, 员工姓名, 借用日期, 备注 FROM 借还记录 "
        u"ORDER BY 编号"_s,
        {ValueType::Long, ValueType::Char, ValueType::Date, ValueType::Char});
    QCOMPARE(written.size(), 2);
    // The store learned these keys during update(), without a retrieval. Two rows are written so
    // that a key read back for the wrong row, or one key given to both, would be noticed.
    QCOMPARE(store.item(1, key), written.at(0).at(0));
    QCOMPARE(store.item(2, key), written.at(1).at(0));
    QVERIFY(store.item(1, key) != store.item(2, key));
    QCOMPARE(written.at(1).at(1), QVariant(u"李四"_s));
    QCOMPARE(written.at(1).at(2), QVariant(QDate::currentDate()));
    QCOMPARE(written.at(1).at(3), QVariant());

    // Without a new retrieval the rows are found again by the keys read back.
    QVERIFY(store.setItemText(1, 1, u"王五"_s));
    QVERIFY(store.deleteRow(2));
    QVERIFY(store.update());
    QCOMPARE(db.rows(u"SELECT 编号, 员工姓名 FROM 借还记录"_s, {ValueType::Long, ValueType::Char}),
             (QList<Row>{{store.item(1, key), u"王五"_s}}));
}

void TstStoreUpdate::failedAttemptKeepsNoReadBackKey() {
    StoreTestDatabase db;
    QVERIFY(db.run(borrowTableSql()));
    DataStore store(borrowView());
    QVERIFY(store.setTransObject(&db.sqlca()));
    QVERIFY(store.retrieve());
    const int key = store.columnNumber(u"编号"_s);
    // The first row is complete and the second is not, so the database assigns a key before the
    // update fails.
    QVERIFY(store.setItemText(*store.insertRow(0), 1, u"张三"_s));
    QVERIFY(store.insertRow(0));  // 员工姓名 NULL: the table refuses it after the first went in

    QVERIFY(!store.update());
    // The key assigned in the failed attempt must not stay in the row: the rollback removes the
    // record it belonged to. The second row is still New, as nothing was typed into it.
    QCOMPARE(store.item(1, key), QVariant());
    QCOMPARE(statuses(store), (QList<RowStatus>{RowStatus::NewModified, RowStatus::New}));
    QCOMPARE(db.sqlca().rollback(), 0);

    QVERIFY(store.setItemText(2, 1, u"李四"_s));
    QVERIFY(store.update());
    QCOMPARE(db.sqlca().commit(), 0);
    const QList<Row> written =
        db.rows(u"SELECT 编号 FROM 借还记录 ORDER BY 编号"_s, {ValueType::Long});
    // Both rows show the keys of the records that were really committed, read back in the second
    // attempt.
    QCOMPARE(written, (QList<Row>{{store.item(1, key)}, {store.item(2, key)}}));
}

void TstStoreUpdate::dropDownStoresFilledWhenBound() {
    StoreTestDatabase db;
    QVERIFY(db.run(u"CREATE TABLE 用户管理 (编号 VARCHAR(50) PRIMARY KEY, 用户名 VARCHAR(50))"_s));
    QVERIFY(db.run(u"INSERT INTO 用户管理 VALUES ('001', '管理员甲')"_s));
    QVERIFY(db.run(u"INSERT INTO 用户管理 VALUES ('002', '操作员乙')"_s));

    const ViewDef list = listView(u"d_user"_s, u"用户管理"_s, {u"编号"_s, u"用户名"_s});
    const ViewDef form =
        formView({listColumn(u"name"_s, 0, 10, u"d_user"_s, u"编号"_s, u"用户名"_s),
                  typedColumn(u"pwd"_s, ValueType::Char, 0, 20)});
    // Counts how often the store asks for a view's definition. Binding a second time must keep the
    // same list store, so the count stays at 1 and the pointer taken earlier remains good.
    int lookups = 0;
    const ViewLookup views = [&](const QString& name) -> const ViewDef* {
        ++lookups;
        return name == list.name ? &list : nullptr;
    };

    DataStore store(form, views);
    QVERIFY(store.setTransObject(&db.sqlca()));
    DataStore* users = store.dropDownStore(1);
    QVERIFY(users);
    QCOMPARE(users->rowCount(), 2);
    // Column 2 is a plain text column and has no list, which is told by a null pointer.
    QVERIFY(!store.dropDownStore(2));
    QVERIFY(store.setTransObject(&db.sqlca()));
    QCOMPARE(store.dropDownStore(1), users);
    QCOMPARE(lookups, 1);

    const int row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, 1, u"002"_s));
    // The field shows the list's text while its data remains the code: 操作员乙 on screen, 002 from
    // getItemString(). A code the list does not hold, like 009 below, is shown as it is.
    QCOMPARE(store.displayText(row, 1), u"操作员乙"_s);
    QCOMPARE(store.getItemString(row, u"name"_s), u"002"_s);
    QVERIFY(store.setItemText(row, 1, u"009"_s));
    QCOMPARE(store.displayText(row, 1), u"009"_s);

    // The list follows its store: a value added to it is shown from then on.
    const int added = *users->insertRow(0);
    QVERIFY(users->setItemText(added, 1, u"009"_s));
    QVERIFY(users->setItemText(added, 2, u"新用户"_s));
    QCOMPARE(store.displayText(row, 1), u"新用户"_s);
}

// Lists whose rows cannot be read leave the rest of the view working: binding
// succeeds, the failure names each such list with the driver's text, and their
// fields show the stored values as they are.
void TstStoreUpdate::dropDownListsThatCannotBeRead() {
    StoreTestDatabase db;
    QVERIFY(db.run(u"CREATE TABLE 部门名称 (部门名称 VARCHAR(50))"_s));
    QVERIFY(db.run(u"INSERT INTO 部门名称 VALUES ('财务部')"_s));
    const ViewDef departments = listView(u"d_bmxx"_s, u"部门名称"_s, {u"部门名称"_s});
    // Its table is never created, so this list is defined but cannot be read. The third list,
    // d_none, is not known to the lookup at all; the two failures have different messages.
    const ViewDef gone = listView(u"d_jsyy"_s, u"减少原因"_s, {u"部门名称"_s});
    QList<ColumnDef> fields;
    for (const QString& list : {u"d_bmxx"_s, u"d_jsyy"_s, u"d_none"_s}) {
        fields << listColumn(list + u"_field"_s, 0, 10, list, u"部门名称"_s);
        // The label differs from the column's name, so the message checked below shows which of
        // the two it uses.
        fields.last().label = list + u"_label"_s;
    }
    const ViewDef form = formView(fields);
    const ViewLookup views = [&](const QString& name) -> const ViewDef* {
        if (name == departments.name) return &departments;
        return name == gone.name ? &gone : nullptr;
    };

    DataStore store(form, views);
    const Result bound = store.setTransObject(&db.sqlca());
    QVERIFY(!bound);
    // A failed result does not mean the store is unbound: it keeps the transaction, and only the
    // lists named in the error are affected.
    QCOMPARE(store.transObject(), &db.sqlca());
    // One reason a list; the server's text of the first runs over several lines.
    const QString reasons = bound.error();
    // The last line break divides the reasons, as the one for d_none is a single line and comes
    // last, in column order.
    const qsizetype second = reasons.lastIndexOf(u'\n');
    const QString first = reasons.left(second);
    QVERIFY2(first.startsWith(u"“d_jsyy_label”的下拉列表d_jsyy读取失败:"_s) &&
                 first.contains(u"减少原因"_s) && !first.contains(u"d_none"_s),
             qPrintable(first));
    QCOMPARE(reasons.mid(second + 1), u"“d_none_label”的下拉列表d_none没有定义"_s);
    QCOMPARE(store.dropDownStore(1)->rowCount(), 1);
    // A list that cannot be read still has a store, only an empty one. One without a definition
    // has none, so code using dropDownStore() has to allow for null.
    QCOMPARE(store.dropDownStore(2)->rowCount(), 0);
    QVERIFY(!store.dropDownStore(3));

    const int row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, 2, u"报废"_s));
    QCOMPARE(store.displayText(row, 2), u"报废"_s);
    QVERIFY(store.setItemText(row, 3, u"其他"_s));
    QCOMPARE(store.displayText(row, 3), u"其他"_s);
}

// Two list rows that store the same value: the field shows the first one's text.
void TstStoreUpdate::dropDownShowsTheFirstMatchingRow() {
    StoreTestDatabase db;
    QVERIFY(db.run(u"CREATE TABLE 员工信息 (姓名 VARCHAR(50), 部门 VARCHAR(50))"_s));
    QVERIFY(db.run(u"INSERT INTO 员工信息 VALUES ('张三', '财务部')"_s));
    QVERIFY(db.run(u"INSERT INTO 员工信息 VALUES ('张三', '后勤部')"_s));
    const ViewDef employees = listView(u"d_yg"_s, u"员工信息"_s, {u"姓名"_s, u"部门"_s});
    const ViewDef form = formView({listColumn(u"员工"_s, 0, 10, u"d_yg"_s, u"姓名"_s, u"部门"_s)});
    // The lookup returns the same view whatever name it is asked for, which is enough as the form
    // has a single list.
    DataStore store(form, [&](const QString&) { return &employees; });
    QVERIFY(store.setTransObject(&db.sqlca()));
    const int row = *store.insertRow(0);
    QVERIFY(store.setItemText(row, 1, u"张三"_s));
    QCOMPARE(store.displayText(row, 1), u"财务部"_s);
}

// Runs under a QCoreApplication, so these tests need no display; a test that used widgets would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(TstStoreUpdate)
#include "tst_store_update.moc"
