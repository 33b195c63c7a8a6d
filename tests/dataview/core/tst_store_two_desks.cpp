// Two desks on one register file, each a data store on a connection of its own:
// a change or deletion finds its row by the values as retrieved, so that the
// second of two desks never writes over the first unawares, while one desk
// alone, saving and editing again, never notices.
#include "dataview/core/data_store.h"
#include "db/transaction.h"
#include "store_test_database.h"
#include "store_test_views.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace pelx;
using namespace pelx::test;

namespace {

const QList<ValueType> kAssetTypes = {ValueType::Char,    ValueType::Char, ValueType::Long,
                                      ValueType::Decimal, ValueType::Date, ValueType::Char};

QString changedMeanwhile(int row) {
    return u"第%1行已被其他用户修改或删除，请重新检索后再保存"_s.arg(row);
}

bool fillAssets(StoreTestDatabase& db) {
    return db.run(assetTableSql()) &&
           db.run(u"INSERT INTO 资产 VALUES ('A1', '桌子', 5, 1200.50, '2024-01-15', '旧')"_s) &&
           db.run(u"INSERT INTO 资产 VALUES ('A2', '椅子', 3, 80, '2023-06-01', NULL)"_s) &&
           db.run(u"INSERT INTO 资产 VALUES ('A3', '电脑', 4, 6999.99, NULL, '新')"_s);
}

// 卡片(编号 key, 名称, 比率 decimal with the table's default 0.05, left out of a new row without
// one)
ViewDef cardView() {
    ViewDef v;
    v.name = u"dw_card"_s;
    v.table = v.updateTable = u"卡片"_s;
    v.key = u"编号"_s;
    v.columns << typedColumn(u"编号"_s, ValueType::Char, 0, 10)
              << typedColumn(u"名称"_s, ValueType::Char, 0, 20)
              << typedColumn(u"比率"_s, ValueType::Decimal, 0, 30);
    v.columns[2].tableDefault = true;
    return v;
}

QString cardTableSql() {
    return u"CREATE TABLE 卡片 (编号 VARCHAR(50) PRIMARY KEY, 名称 VARCHAR(50), "
           u"比率 DECIMAL(18,2) DEFAULT 0.05)"_s;
}

QVariant dec(qint64 cents) {
    return QVariant::fromValue(Decimal{cents});
}

// A desk: a store of the view on a connection of its own, its rows retrieved
// and its reading transaction ended, as a window leaves it.
struct Desk {
    std::unique_ptr<Transaction> sqlca;
    std::unique_ptr<DataStore> store;

    Desk(const StoreTestDatabase& db, const ViewDef& view)
        : sqlca(db.connectAgain()), store(std::make_unique<DataStore>(view)) {
        if (!store->setTransObject(sqlca.get())) qWarning("the desk is not connected");
        retrieve();
    }
    void retrieve() {
        if (!store->retrieve()) qWarning("the desk's retrieval failed");
        sqlca->commit();
    }
    bool set(int row, const QString& column, const QString& text) {
        return bool(store->setItemText(row, store->columnNumber(column), text));
    }
    // A save as the windows make it: the update, then the commit, or the rollback.
    Result save() {
        const Result written = store->update(false);
        if (written && sqlca->commit() == 0) {
            store->resetUpdate();
            return {};
        }
        sqlca->rollback();
        return written ? Result(Failure{sqlca->sqlErrText()}) : written;
    }
};

QList<Row> assets(StoreTestDatabase& db) {
    return db.rows(u"SELECT * FROM 资产 ORDER BY 编号"_s, kAssetTypes);
}

}  // namespace

class TstStoreTwoDesks : public QObject {
    Q_OBJECT
private slots:
    void sameValueChangedOnBoth_data();
    void sameValueChangedOnBoth();
    void differentColumnsChangedOnBoth();
    void deletedOnOneChangedOnOther();
    void changedOnOneDeletedOnOther_data();
    void changedOnOneDeletedOnOther();
    void refusalKeepsEveryPendingRow();
    void storedValuesFoundAsTheyAre();
    void oneDeskSavesEditsAndDeletes();
    void oneDeskWithKeysTheDatabaseAssigns();
    void tableDefaultFoundAfterSave();
};

// The second desk's save fails, is rolled back, keeps its row as typed, and a
// retrieval shows the first desk's value, which the second can then change.
void TstStoreTwoDesks::sameValueChangedOnBoth_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("first");   // as the first desk types it
    QTest::addColumn<QString>("second");  // as the second desk types it
    QTest::addColumn<QVariant>("saved");  // the first desk's value as the register holds it
    QTest::newRow("text") << 1 << u"名称"_s << u"书桌"_s << u"餐桌"_s << QVariant(u"书桌"_s);
    QTest::newRow("text emptied") << 1 << u"名称"_s << u""_s << u"餐桌"_s << QVariant();
    QTest::newRow("long") << 1 << u"年限"_s << u"6"_s << u"7"_s << QVariant(6);
    QTest::newRow("decimal, one cent")
        << 1 << u"原值"_s << u"1200.51"_s << u"1300"_s << dec(120051);
    QTest::newRow("decimal stored whole") << 2 << u"原值"_s << u"80.01"_s << u"81"_s << dec(8001);
    QTest::newRow("date") << 1 << u"日期"_s << u"2024-01-16"_s << u"2024-03-01"_s
                          << QVariant(QDate(2024, 1, 16));
    QTest::newRow("date retrieved NULL")
        << 3 << u"日期"_s << u"2024-05-01"_s << u"2024-06-01"_s << QVariant(QDate(2024, 5, 1));
    QTest::newRow("key") << 2 << u"编号"_s << u"A2a"_s << u"A2b"_s << QVariant(u"A2a"_s);
}

void TstStoreTwoDesks::sameValueChangedOnBoth() {
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QVariant, saved);
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk one(db, assetView()), two(db, assetView());
    QVERIFY(one.set(row, column, first));
    QVERIFY(one.save());
    QVERIFY(two.set(row, column, second));
    const int c = two.store->columnNumber(column);
    const QVariant typed = two.store->item(row, c);
    QCOMPARE(two.save().error(), changedMeanwhile(row));

    QCOMPARE(two.store->rowStatus(row), RowStatus::DataModified);
    QCOMPARE(two.store->item(row, c), typed);
    QCOMPARE(assets(db).at(row - 1).at(c - 1), saved);
    two.retrieve();
    QCOMPARE(two.store->item(row, c), saved);
    QVERIFY(two.set(row, column, second));
    QVERIFY(two.save());
}

// Each desk writes only the columns it changed and compares only those.
void TstStoreTwoDesks::differentColumnsChangedOnBoth() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk one(db, assetView()), two(db, assetView());
    QVERIFY(one.set(1, u"名称"_s, u"书桌"_s));
    QVERIFY(one.set(3, u"日期"_s, u"2025-01-02"_s));
    QVERIFY(one.save());
    QVERIFY(two.set(1, u"原值"_s, u"1300"_s));
    QVERIFY(two.set(3, u"年限"_s, u"8"_s));
    QVERIFY(two.save());
    const QList<Row> rows = assets(db);
    QCOMPARE(rows.at(0), (Row{u"A1"_s, u"书桌"_s, 5, dec(130000), QDate(2024, 1, 15), u"旧"_s}));
    QCOMPARE(rows.at(2), (Row{u"A3"_s, u"电脑"_s, 8, dec(699999), QDate(2025, 1, 2), u"新"_s}));
}

void TstStoreTwoDesks::deletedOnOneChangedOnOther() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk one(db, assetView()), two(db, assetView());
    QVERIFY(one.store->deleteRow(2));
    QVERIFY(one.save());
    QVERIFY(two.set(2, u"名称"_s, u"凳子"_s));
    QCOMPARE(two.save().error(), changedMeanwhile(2));
    QCOMPARE(two.store->rowStatus(2), RowStatus::DataModified);
    QCOMPARE(assets(db).size(), 2);
}

// A deletion compares every column the view reads, also one it never writes
// back (备注, changed by another program).
void TstStoreTwoDesks::changedOnOneDeletedOnOther_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("change");  // what the other desk writes meanwhile
    QTest::newRow("text") << 1 << u"UPDATE 资产 SET 名称 = '书桌' WHERE 编号 = 'A1'"_s;
    QTest::newRow("long") << 2 << u"UPDATE 资产 SET 年限 = 4 WHERE 编号 = 'A2'"_s;
    QTest::newRow("decimal, one cent") << 3 << u"UPDATE 资产 SET 原值 = 7000 WHERE 编号 = 'A3'"_s;
    QTest::newRow("date") << 1 << u"UPDATE 资产 SET 日期 = '2024-01-16' WHERE 编号 = 'A1'"_s;
    QTest::newRow("NULL date set")
        << 3 << u"UPDATE 资产 SET 日期 = '2024-01-16' WHERE 编号 = 'A3'"_s;
    QTest::newRow("NULL text set") << 2 << u"UPDATE 资产 SET 备注 = '修' WHERE 编号 = 'A2'"_s;
    QTest::newRow("not written back") << 1 << u"UPDATE 资产 SET 备注 = NULL WHERE 编号 = 'A1'"_s;
}

void TstStoreTwoDesks::changedOnOneDeletedOnOther() {
    QFETCH(int, row);
    QFETCH(QString, change);
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk two(db, assetView());
    QVERIFY(db.run(change));
    const QList<Row> before = assets(db);
    QVERIFY(two.store->deleteRow(row));
    QCOMPARE(two.save().error(), changedMeanwhile(row));
    QCOMPARE(two.store->deletedCount(), 1);
    QCOMPARE(assets(db), before);
}

// The refused save leaves the register as it was (the deletion that went
// through before the refusal is rolled back) and the desk's rows as they were.
void TstStoreTwoDesks::refusalKeepsEveryPendingRow() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk one(db, assetView()), two(db, assetView());
    const QList<Row> before = [&] {
        one.set(3, u"名称"_s, u"主机"_s);
        (void)one.save();
        return assets(db);
    }();
    QVERIFY(two.store->deleteRow(1));
    QVERIFY(two.set(1, u"年限"_s, u"9"_s));       // A2
    QVERIFY(two.set(2, u"名称"_s, u"笔记本"_s));  // A3, changed meanwhile
    const int added = *two.store->insertRow(0);
    QVERIFY(two.set(added, u"编号"_s, u"A4"_s));
    QCOMPARE(two.save().error(), changedMeanwhile(2));

    QCOMPARE(assets(db), before);
    QCOMPARE(two.store->rowCount(), 3);
    QCOMPARE(two.store->deletedCount(), 1);
    QCOMPARE(two.store->rowStatus(1), RowStatus::DataModified);
    QCOMPARE(two.store->rowStatus(2), RowStatus::DataModified);
    QCOMPARE(two.store->rowStatus(3), RowStatus::NewModified);
    QCOMPARE(two.store->item(1, 3), QVariant(9));
    QCOMPARE(two.store->item(2, 2), QVariant(u"笔记本"_s));
    QCOMPARE(two.store->item(3, 1), QVariant(u"A4"_s));
}

// Values stored by another program as SQLite keeps them: an amount as an
// integer or as a binary fraction off the cent, a date with a time, text with
// quotes and blanks, empty text, NULLs. The view reads them, and finds them again.
void TstStoreTwoDesks::storedValuesFoundAsTheyAre() {
    StoreTestDatabase db;
    QVERIFY(db.run(assetTableSql()));
    QVERIFY(
        db.run(u"INSERT INTO 资产 VALUES ('B1', ' 它''s  ', 0, 100, '2024-02-29 00:00:00', "
               u"'备')"_s));
    QVERIFY(db.run(u"INSERT INTO 资产 VALUES ('B2', NULL, NULL, NULL, NULL, NULL)"_s));
    QVERIFY(db.run(u"INSERT INTO 资产 VALUES ('B3', '', -1, 0.1 + 0.2, '1999-12-31', '')"_s));
    Desk desk(db, assetView());
    QCOMPARE(desk.store->item(1, 5), QVariant(QDate(2024, 2, 29)));
    QCOMPARE(desk.store->item(3, 4), dec(30));
    const QList<std::pair<QString, QString>> changes = {{u"名称"_s, u"改"_s},
                                                        {u"年限"_s, u"2"_s},
                                                        {u"原值"_s, u"2.5"_s},
                                                        {u"日期"_s, u"2000-01-01"_s}};
    for (int row = 1; row <= 3; ++row) {
        for (const auto& [column, text] : changes) {
            QVERIFY(desk.set(row, column, text));
            QVERIFY2(desk.save(), qPrintable(u"%1 of row %2"_s.arg(column).arg(row)));
        }
    }
    // the same values kept otherwise
    QVERIFY(db.run(u"UPDATE 资产 SET 原值 = 2.5 - 1e-12, 日期 = '2000-01-01 00:00:00'"_s));
    QVERIFY(desk.store->deleteRow(3));
    QVERIFY(desk.store->deleteRow(2));
    QVERIFY(desk.save());
    QCOMPARE(db.rows(u"SELECT 编号 FROM 资产"_s, {ValueType::Char}), (QList<Row>{{u"B1"_s}}));
}

// After a save the rows as written are the rows as retrieved: a new row and a
// changed one are found again by what was written, also a column not written
// back that was typed into (the register keeps what it had).
void TstStoreTwoDesks::oneDeskSavesEditsAndDeletes() {
    StoreTestDatabase db;
    QVERIFY(fillAssets(db));
    Desk desk(db, assetView());
    const int added = *desk.store->insertRow(0);
    QVERIFY(desk.set(added, u"编号"_s, u"A4"_s));
    QVERIFY(desk.set(added, u"原值"_s, u"0.10"_s));
    QVERIFY(desk.set(added, u"备注"_s, u"不写回"_s));
    QVERIFY(desk.set(1, u"备注"_s, u"也不写回"_s));
    QVERIFY(desk.set(1, u"名称"_s, u"书桌"_s));
    QVERIFY(desk.save());
    QCOMPARE(desk.store->item(added, 6), QVariant(u"不写回"_s));
    for (const QString& amount : {u"0.20"_s, u"1"_s, u"12345.67"_s}) {
        QVERIFY(desk.set(added, u"原值"_s, amount));
        QVERIFY(desk.set(1, u"名称"_s, u"桌"_s + amount));
        QVERIFY2(desk.save(), qPrintable(amount));
    }
    QVERIFY(desk.set(added, u"日期"_s, u"2025-06-30"_s));
    QVERIFY(desk.save());
    QVERIFY(desk.store->deleteRow(added));
    QVERIFY(desk.store->deleteRow(1));
    QVERIFY(desk.save());
    QCOMPARE(db.rows(u"SELECT 编号 FROM 资产 ORDER BY 编号"_s, {ValueType::Char}),
             (QList<Row>{{u"A2"_s}, {u"A3"_s}}));
}

// 借还记录: the key the database gives a new row finds it again, with the
// column not written back and the date of today.
void TstStoreTwoDesks::oneDeskWithKeysTheDatabaseAssigns() {
    StoreTestDatabase db;
    QVERIFY(db.run(borrowTableSql()));
    Desk desk(db, borrowView());
    for (int n = 0; n < 2; ++n) {
        const int row = *desk.store->insertRow(0);
        QVERIFY(desk.set(row, u"员工姓名"_s, u"张三"_s));
        QVERIFY(desk.set(row, u"备注"_s, u"不写回"_s));
    }
    QVERIFY(desk.save());
    QVERIFY(desk.set(2, u"员工姓名"_s, u"李四"_s));
    QVERIFY(desk.set(1, u"借用日期"_s, u"2025-01-01"_s));
    QVERIFY(desk.save());
    QVERIFY(desk.store->deleteRow(1));
    QVERIFY(desk.save());
    QCOMPARE(db.rows(u"SELECT 员工姓名, 备注 FROM 借还记录"_s, {ValueType::Char, ValueType::Char}),
             (QList<Row>{{u"李四"_s, QVariant()}}));
}

// A new row left to the table's default shows what was typed (nothing) and is
// found by the default the database gave it; another desk's change to that
// value is not written over.
void TstStoreTwoDesks::tableDefaultFoundAfterSave() {
    StoreTestDatabase db;
    QVERIFY(db.run(cardTableSql()));
    Desk one(db, cardView());
    for (const QString& key : {u"K1"_s, u"K2"_s, u"K3"_s}) {
        const int row = *one.store->insertRow(0);
        QVERIFY(one.set(row, u"编号"_s, key));
    }
    QVERIFY(one.save());
    QCOMPARE(one.store->item(1, 3), QVariant());
    QVERIFY(one.set(1, u"比率"_s, u"0.10"_s));
    QVERIFY(one.set(2, u"名称"_s, u"卡"_s));
    QVERIFY(one.save());
    QVERIFY(one.store->deleteRow(2));
    QVERIFY(one.save());

    QVERIFY(db.run(u"UPDATE 卡片 SET 比率 = 0.20 WHERE 编号 = 'K3'"_s));
    QVERIFY(one.set(2, u"比率"_s, u"0.30"_s));  // K3
    QCOMPARE(one.save().error(), changedMeanwhile(2));
    QCOMPARE(db.rows(u"SELECT 编号, 比率 FROM 卡片 ORDER BY 编号"_s,
                     {ValueType::Char, ValueType::Decimal}),
             (QList<Row>{{u"K1"_s, dec(10)}, {u"K3"_s, dec(20)}}));
}

QTEST_MAIN(TstStoreTwoDesks)
#include "tst_store_two_desks.moc"
