/*
 * Checks what writeDatabase() puts into a register and when it refuses to write one. Tests of the
 * contents build a RegisterFixture, stop if it is not ready, and query the tables through its
 * transaction. Tests of refusals, links and leftovers call writeDatabase() on a path and look at
 * the error text, the file and its directory. A slot ending in _data fills the rows for the slot
 * of the same name, which Qt Test runs once per row, so each row starts from a new directory or
 * register.
 */
#include "register/accounts.h"
#include "register/database_writer.h"
#include "register/standard_codes.h"
#include "register_fixture.h"
#include "text/password_hash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::Decimal;
using pelx::Param;
using pelx::Row;
using pelx::ValueType;
using pelx::test::RegisterFixture;

namespace {

// The history table 操作日志 is not in this list; the test that compares the tables adds it.
const QStringList kTables = {
    u"类别编号"_s, u"类别名称"_s, u"部门名称"_s,   u"增加方式"_s, u"使用状态"_s,
    u"折旧方法"_s, u"减少原因"_s, u"折旧费类别"_s, u"用户管理"_s, u"员工信息"_s,
    u"固定资产"_s, u"资产流向"_s, u"借还记录"_s,
};

// Lets names be compared whatever order the database returns them in. Duplicates collapse, so a
// check of the count must go with it where they matter.
QSet<QString> setOf(const QStringList& values) {
    return {values.begin(), values.end()};
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Dereferences the parsed value directly, so the text must be a valid decimal.
QVariant decimal(const QString& text) {
    return QVariant::fromValue(*Decimal::fromString(text));
}

}  // namespace

class TstDatabaseWriter : public QObject {
    Q_OBJECT

private slots:
    void writesTheThirteenTablesAndTheHistory();
    void fillsEveryCodeTable_data();
    void fillsEveryCodeTable();
    void storesTheAdministratorPasswordAsItsHash();
    void writesNoDemoUnlessAsked();
    void refusesToOverwriteWithoutForce();
    void refusesOptionsWithoutPasswords_data();
    void refusesOptionsWithoutPasswords();
    void failureInAMissingDirectoryLeavesNothing();
    void refusesPasswordsTheLoginCannotTake_data();
    void refusesPasswordsTheLoginCannotTake();
    void danglingLinkIsAnExistingFile();
    void leftoverOfAKilledRunIsRemoved();
    void demoAccountsAndRecords();
    void demoRecordsHoldValuesOfTheirLists_data();
    void demoRecordsHoldValuesOfTheirLists();
    void demoAssetsHaveConsistentDepreciationColumns();
    void borrowRecordWithoutNumberIsNumberedByTheDatabase();
    void depreciationRateDefaultsToFivePercent();
    void decimalsKeepTwoPlaces_data();
    void decimalsKeepTwoPlaces();
    void primaryKeysRefuseDuplicates();
};

void TstDatabaseWriter::writesTheThirteenTablesAndTheHistory() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    // SQLite keeps internal tables such as sqlite_sequence in the same catalogue; the name filter
    // leaves them out of the count.
    const QStringList tables = f.texts(
        u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"_s);
    QCOMPARE(setOf(tables), setOf(QStringList(kTables) << u"操作日志"_s));
    // The comparison of sets cannot see a repeated name, so the count is checked too: 13 listed
    // tables and the history make 14.
    QCOMPARE(tables.size(), 14);
    QCOMPARE(f.texts(u"SELECT COUNT(*) FROM 操作日志"_s), QStringList{u"0"_s});
    // Index names are not filtered, so an automatic index that SQLite made for a UNIQUE or
    // non-integer primary key would appear here and fail the comparison.
    QCOMPARE(setOf(f.texts(u"SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                           u"'操作日志'"_s)),
             setOf({u"操作日志_表名_键值"_s, u"操作日志_时间"_s}));
}

// The rows come from standardCodes() itself, so a code table added there is tested without a
// change here.
void TstDatabaseWriter::fillsEveryCodeTable_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    for (const pelx::CodeTableValues& codes : pelx::standardCodes())
        QTest::newRow(qPrintable(codes.table)) << codes.table << codes.column;
}

void TstDatabaseWriter::fillsEveryCodeTable() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    const QStringList values = f.texts(u"SELECT \"%1\" FROM \"%2\""_s.arg(column, table));
    // A failed query also returns an empty list, so the message carries the driver's text to tell
    // the two cases apart.
    QVERIFY2(values.size() >= 4, qPrintable(f.sqlca().sqlErrText()));
    if (table == u"折旧方法"_s) {
        QVERIFY(values.contains(u"平均年限法"_s));
        QVERIFY(values.contains(u"年数总和法"_s));
        QVERIFY(values.size() > 2);  // a method the report knows by neither name
    }
}

void TstDatabaseWriter::storesTheAdministratorPasswordAsItsHash() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    Row row;
    // The values arrive in the order of the SELECT list: row 0 is the name, 1 the stored password,
    // 2 the rights.
    QCOMPARE(f.sqlca().selectInto(
                 u"SELECT \"用户名\", \"密码\", \"权限\" FROM \"用户管理\" WHERE \"编号\" = ?"_s,
                 {{ValueType::Char, u"admin"_s}},
                 {ValueType::Char, ValueType::Char, ValueType::Char}, row),
             0);
    const QString stored = row.at(1).toString();
    QCOMPARE(row.at(0).toString(), u"管理员"_s);
    QCOMPARE(row.at(2).toString(), u"管理员"_s);
    QVERIFY(stored != RegisterFixture::adminPassword());
    QVERIFY(pelx::isPasswordHash(stored));
    QVERIFY(pelx::verifyPassword(stored, RegisterFixture::adminPassword()));
    // Lower-casing changes the capital A of the password, so this fails if the check ignores case.
    QVERIFY(!pelx::verifyPassword(stored, RegisterFixture::adminPassword().toLower()));
}

void TstDatabaseWriter::writesNoDemoUnlessAsked() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    // Comparing the whole list, not just looking for admin, also proves that no operator account
    // was written.
    QCOMPARE(f.texts(u"SELECT \"编号\" FROM \"用户管理\""_s), QStringList{u"admin"_s});
    for (const QString& table : {u"员工信息"_s, u"固定资产"_s, u"资产流向"_s, u"借还记录"_s})
        QCOMPARE(f.texts(u"SELECT count(*) FROM \"%1\""_s.arg(table)), QStringList{u"0"_s});
}

void TstDatabaseWriter::refusesToOverwriteWithoutForce() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    // The connection is closed so that the fixture no longer holds the file while it is compared
    // and then replaced.
    f.sqlca().disconnect();
    const QByteArray before = contents(f.file());

    // The fixture wrote no demo records and this call asks for them, so the contents must differ
    // once the file is really replaced.
    pelx::DatabaseOptions again = RegisterFixture::options(true);
    QString error;
    QVERIFY(!pelx::writeDatabase(f.file(), again, &error));
    QVERIFY2(error.contains(u"already exists"_s) && error.contains(f.file()), qPrintable(error));
    QCOMPARE(contents(f.file()), before);

    again.force = true;
    QVERIFY2(pelx::writeDatabase(f.file(), again, &error), qPrintable(error));
    QVERIFY(contents(f.file()) != before);
    // Hidden files are listed as well, so a temporary file left beside the register would fail the
    // test.
    QCOMPARE(QDir(f.environment().path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"pelx.db"_s});
}

// The operator password matters only with demo records: the first row fails on the administrator's
// password, while the second gives that one and fails on the operator's.
void TstDatabaseWriter::refusesOptionsWithoutPasswords_data() {
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("adminPassword");
    QTest::addColumn<QString>("operatorPassword");
    QTest::addColumn<QString>("error");
    QTest::newRow("no administrator password")
        << false << QString() << QString() << u"no administrator password given"_s;
    QTest::newRow("demo without operator password")
        << true << u"a"_s << QString() << u"no operator password given"_s;
}

// A replaced register is never left without a way in: the old file stays.
void TstDatabaseWriter::refusesOptionsWithoutPasswords() {
    QFETCH(bool, demo);
    QFETCH(QString, adminPassword);
    QFETCH(QString, operatorPassword);
    QFETCH(QString, error);
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    f.sqlca().disconnect();
    const QByteArray before = contents(f.file());
    pelx::DatabaseOptions options;
    options.demo = demo;
    options.adminPassword = adminPassword;
    options.operatorPassword = operatorPassword;
    // With force on, the existing file is no ground for refusal, so only the missing password can
    // cause it.
    options.force = true;
    QString reason;
    QVERIFY(!pelx::writeDatabase(f.file(), options, &reason));
    QCOMPARE(reason, error);
    QCOMPARE(contents(f.file()), before);
}

void TstDatabaseWriter::failureInAMissingDirectoryLeavesNothing() {
    pelx::test::TestEnvironment env;
    // The directory "missing" is never created, so the database cannot be opened and the writer
    // must not create the directory itself.
    const QString file = env.filePath(u"missing/pelx.db"_s);
    QString error;
    QVERIFY(!pelx::writeDatabase(file, RegisterFixture::options(false), &error));
    QCOMPARE(error, file + u": unable to open database file"_s);
    QVERIFY(!QFile::exists(file));
}

// The rows lie on both sides of the 50-byte limit. GBK takes one byte for an ASCII character and
// two for a Chinese one, so 25 Chinese characters make 50 bytes and pass, while 26 make 52 and
// fail. An empty error marks a password that must be accepted.
void TstDatabaseWriter::refusesPasswordsTheLoginCannotTake_data() {
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error");
    const QString tooLong =
        u"the %1 password is longer than the login takes: at most 50 bytes "
        u"in GBK (50 ASCII or 25 Chinese characters)"_s;
    const QString notGbk =
        u"the %1 password holds a character that GBK cannot encode, which the login cannot take"_s;
    QTest::newRow("50 ASCII") << true << QString(50, u'a') << QString();
    QTest::newRow("25 Chinese") << false << QString(25, u'密') << QString();
    QTest::newRow("51 ASCII") << true << QString(51, u'a') << tooLong.arg(u"administrator"_s);
    QTest::newRow("26 Chinese") << true << QString(26, u'密') << tooLong.arg(u"administrator"_s);
    QTest::newRow("10,000 characters")
        << false << QString(10000, u'x') << tooLong.arg(u"operator"_s);
    // U+0E01 is a Thai letter without a GBK code. The password has only nine characters, so its
    // length cannot be the reason for the refusal.
    QTest::newRow("no GBK form") << true << u"pass\u0E01word"_s << notGbk.arg(u"administrator"_s);
}

// The account would be locked out for good: the old file stays.
void TstDatabaseWriter::refusesPasswordsTheLoginCannotTake() {
    QFETCH(bool, admin);
    QFETCH(QString, password);
    QFETCH(QString, error);
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"pelx.db"_s);
    // Demo is on so that both accounts are written. The row replaces one password and the other
    // stays valid, so an error can only concern the replaced one.
    pelx::DatabaseOptions options = RegisterFixture::options(true);
    (admin ? options.adminPassword : options.operatorPassword) = password;
    QString reason;
    // An empty expected error means success, so the same three comparisons serve both outcomes:
    // the return value, the reason, and a file that exists only if writing succeeded.
    QCOMPARE(pelx::writeDatabase(file, options, &reason), error.isEmpty());
    QCOMPARE(reason, error);
    QCOMPARE(QFile::exists(file), error.isEmpty());
}

// Writing through the link would land wherever it leads.
void TstDatabaseWriter::danglingLinkIsAnExistingFile() {
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"pelx.db"_s);
    // The link's target does not exist, and QFile::exists() follows links and would report false.
    // To refuse here, the writer has to notice the link itself.
    QVERIFY(QFile::link(env.filePath(u"nowhere/pelx.db"_s), file));
    QString error;
    QVERIFY(!pelx::writeDatabase(file, RegisterFixture::options(false), &error));
    QCOMPARE(error, file + u" already exists; --force replaces it"_s);
    pelx::DatabaseOptions forced = RegisterFixture::options(false);
    forced.force = true;
    QVERIFY2(pelx::writeDatabase(file, forced, &error), qPrintable(error));
    // The forced write must put a regular file in place of the link and create nothing where the
    // link pointed.
    QVERIFY(!QFileInfo(file).isSymLink());
    QVERIFY(!QFile::exists(env.filePath(u"nowhere"_s)));
}

void TstDatabaseWriter::leftoverOfAKilledRunIsRemoved() {
    pelx::test::TestEnvironment env;
    const QString file = env.filePath(u"pelx.db"_s);
    // The name starts with a dot, so the listing at the end needs QDir::Hidden to show this file
    // if it is still there. The write runs without force: a leftover must not count as an existing
    // register.
    QFile leftover(env.filePath(u".pelx.db.part"_s));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.write("half a register");
    leftover.close();
    QString error;
    QVERIFY2(pelx::writeDatabase(file, RegisterFixture::options(false), &error), qPrintable(error));
    QCOMPARE(QDir(env.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{u"pelx.db"_s});
}

void TstDatabaseWriter::demoAccountsAndRecords() {
    RegisterFixture f;
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    const pelx::Account op = pelx::demoOperatorAccount();
    Row row;
    QCOMPARE(
        f.sqlca().selectInto(u"SELECT \"密码\", \"权限\" FROM \"用户管理\" WHERE \"编号\" = ?"_s,
                             {{ValueType::Char, op.code}}, {ValueType::Char, ValueType::Char}, row),
        0);
    // The operator's hash is checked against the fixture's operator password, which shows that the
    // two passwords were not swapped between the accounts.
    QVERIFY(pelx::verifyPassword(row.at(0).toString(), RegisterFixture::operatorPassword()));
    QCOMPARE(row.at(1).toString(), u"操作员"_s);

    // The counts from here on are lower limits, so demo records can be added without breaking the
    // test.
    QVERIFY(f.texts(u"SELECT \"固定资产编号\" FROM \"固定资产\""_s).size() >= 8);
    QVERIFY(f.texts(u"SELECT DISTINCT \"类别名称\" FROM \"固定资产\""_s).size() >= 3);
    QVERIFY(f.texts(u"SELECT DISTINCT \"部门名称\" FROM \"固定资产\""_s).size() >= 3);
    QVERIFY(f.texts(u"SELECT DISTINCT \"折旧费用类别\" FROM \"固定资产\""_s).size() >= 3);
    const QStringList methods = f.texts(u"SELECT DISTINCT \"折旧方法\" FROM \"固定资产\""_s);
    QVERIFY(methods.contains(u"平均年限法"_s));
    QVERIFY(methods.contains(u"年数总和法"_s));
    // The values are distinct, so a third one means that some asset uses a method other than the
    // two named above.
    QVERIFY(methods.size() >= 3);
    QVERIFY(f.texts(u"SELECT \"编号\" FROM \"员工信息\""_s).size() >= 4);
    QVERIFY(f.texts(u"SELECT \"编号\" FROM \"资产流向\""_s).size() >= 2);
    QVERIFY(f.texts(u"SELECT \"编号\" FROM \"借还记录\""_s).size() >= 2);
}

// Each row carries two queries: the distinct values a demo column uses, without nulls, and the
// values of the list they must come from.
void TstDatabaseWriter::demoRecordsHoldValuesOfTheirLists_data() {
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("list");
    // Builds both queries of one row. QString::arg() fills every place marked %1, so the column
    // name goes into the SELECT list and the condition alike.
    const auto row = [](const QString& table, const QString& column, const QString& listTable,
                        const QString& listColumn) {
        QTest::addRow("%s.%s", qPrintable(table), qPrintable(column))
            << u"SELECT DISTINCT \"%1\" FROM \"%2\" WHERE \"%1\" IS NOT NULL"_s.arg(column, table)
            << u"SELECT \"%1\" FROM \"%2\""_s.arg(listColumn, listTable);
    };
    row(u"固定资产"_s, u"类别编号"_s, u"类别编号"_s, u"类别编号"_s);
    row(u"固定资产"_s, u"类别名称"_s, u"类别名称"_s, u"类别名称"_s);
    row(u"固定资产"_s, u"部门名称"_s, u"部门名称"_s, u"部门名称"_s);
    // Storage places are checked against the department names, as there is no separate list for
    // them here.
    row(u"固定资产"_s, u"存放地点"_s, u"部门名称"_s, u"部门名称"_s);
    row(u"固定资产"_s, u"增加方式"_s, u"增加方式"_s, u"增加方式"_s);
    // The two column names differ in their last character: 使用状态 in the asset, 使用状况 in its list.
    row(u"固定资产"_s, u"使用状态"_s, u"使用状态"_s, u"使用状况"_s);
    row(u"固定资产"_s, u"折旧方法"_s, u"折旧方法"_s, u"折旧方法"_s);
    row(u"固定资产"_s, u"折旧费用类别"_s, u"折旧费类别"_s, u"折旧费类别"_s);
    row(u"员工信息"_s, u"部门"_s, u"部门名称"_s, u"部门名称"_s);
    row(u"资产流向"_s, u"减少原因"_s, u"减少原因"_s, u"减少原因"_s);
    // Borrow records refer to employees and assets by name, not by number, so renaming a demo
    // employee or asset means changing these records too.
    row(u"借还记录"_s, u"员工姓名"_s, u"员工信息"_s, u"姓名"_s);
    row(u"借还记录"_s, u"借用物品"_s, u"固定资产"_s, u"固定资产名称"_s);
}

// Every value the demo puts into a column with a drop-down list is one the list offers.
void TstDatabaseWriter::demoRecordsHoldValuesOfTheirLists() {
    QFETCH(QString, records);
    QFETCH(QString, list);
    RegisterFixture f;
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    const QStringList used = f.texts(records);
    // Without this check an empty or failed query would let the loop below pass without comparing
    // anything.
    QVERIFY2(!used.isEmpty(), qPrintable(f.sqlca().sqlErrText()));
    const QSet<QString> offered = setOf(f.texts(list));
    for (const QString& value : used) QVERIFY2(offered.contains(value), qPrintable(value));
}

// Recomputes the stored depreciation columns of each demo asset from its life, cost and rate. The
// numbers in a.at() follow the order of the SELECT list, so the query, the type list and the
// indexes must change together.
void TstDatabaseWriter::demoAssetsHaveConsistentDepreciationColumns() {
    RegisterFixture f;
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    const QList<Row> assets = f.rows(
        u"SELECT \"固定资产编号\", \"使用年限\", \"开始使用日期\", \"原值\", \"已计提月数\", "
        "\"尚可使用月数\", \"已掉累计折旧额\", \"尚可计提掉额\", \"折旧率\" FROM \"固定资产\""_s,
        {ValueType::Char, ValueType::Long, ValueType::Date, ValueType::Decimal, ValueType::Decimal,
         ValueType::Decimal, ValueType::Decimal, ValueType::Decimal, ValueType::Decimal});
    QVERIFY2(!assets.isEmpty(), qPrintable(f.sqlca().sqlErrText()));
    for (const Row& a : assets) {
        const QByteArray number = a.at(0).toString().toUtf8();
        const int life = a.at(1).toInt();
        // The life is a divisor further down, so zero has to be ruled out first.
        QVERIFY2(life > 0, number);
        QVERIFY2(a.at(2).toDate().isValid() && a.at(2).toDate() < QDate::currentDate(), number);
        const double cost = a.at(3).value<Decimal>().toDouble();
        QVERIFY2(cost > 0, number);
        // Indexes 4 to 8 are the columns after the cost; each must hold a value before it is used
        // in the sums below.
        for (int i = 4; i < 9; ++i) QVERIFY2(a.at(i).isValid(), number);
        const double done = a.at(4).value<Decimal>().toDouble();
        // Months already charged and months left must add up to the whole life: for 5 years, 18
        // and 42 make 60.
        QCOMPARE(done + a.at(5).value<Decimal>().toDouble(), life * 12.0);
        // The rate is the share of the cost that is kept back. With a cost of 12000, a rate of
        // 0.05 and 5 years, a month costs 0.95 / 5 / 12 * 12000 = 190, so 10 months give 1900. The
        // same even monthly amount is expected for every asset, whatever its depreciation method.
        const double monthly = (1 - a.at(8).value<Decimal>().toDouble()) / life / 12 * cost;
        // Compared as decimal text, so that both sides have gone through Decimal's own form
        // instead of being compared as doubles.
        QCOMPARE(a.at(6).value<Decimal>().toString(),
                 Decimal::fromDouble(monthly * done).toString());
    }
}

void TstDatabaseWriter::borrowRecordWithoutNumberIsNumberedByTheDatabase() {
    RegisterFixture f;
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    // Runs the query anew on each call, so one lambda gives the numbers before and after the
    // inserts.
    const auto numbers = [&f] {
        QSet<int> result;
        for (const Row& r : f.rows(u"SELECT \"编号\" FROM \"借还记录\""_s, {ValueType::Long}))
            result << r.at(0).toInt();
        return result;
    };
    const QSet<int> before = numbers();
    const QString insert = u"INSERT INTO \"借还记录\" (\"借用日期\") VALUES (?)"_s;
    QCOMPARE(f.sqlca().execute(insert, {{ValueType::Date, QDate::currentDate()}}), 0);
    // The second insert shows that the numbers also differ from each other: had both rows received
    // the same one, the set below would hold one new entry, not two.
    QCOMPARE(f.sqlca().execute(insert, {{ValueType::Date, QDate::currentDate()}}), 0);
    QCOMPARE(f.sqlca().commit(), 0);
    const QSet<int> added = numbers() - before;
    QCOMPARE(added.size(), 2);
    for (int n : added) QVERIFY(n > 0 && !before.contains(n));
}

void TstDatabaseWriter::depreciationRateDefaultsToFivePercent() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    // Only the asset number is given, so the rate read back can come only from the default of the
    // column.
    QCOMPARE(f.sqlca().execute(u"INSERT INTO \"固定资产\" (\"固定资产编号\") VALUES (?)"_s,
                               {{ValueType::Char, u"T1"_s}}),
             0);
    const QList<Row> rows = f.rows(u"SELECT \"折旧率\" FROM \"固定资产\""_s, {ValueType::Decimal});
    // The register has no demo records, so the inserted asset must be the only row.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).value<Decimal>().toString(), u"0.05"_s);
}

// The values cover trailing zeros, amounts below one, a negative amount and a large one with 11
// digits before the point.
void TstDatabaseWriter::decimalsKeepTwoPlaces_data() {
    QTest::addColumn<QString>("value");
    for (const char* v :
         {"12.30", "0.05", "0.10", "2400000.01", "-3.10", "12.00", "99999999999.99"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

// Each value must come back as the very text that went in, so 12.30 may not return as 12.3. It
// goes through two columns to show that both keep the places.
void TstDatabaseWriter::decimalsKeepTwoPlaces() {
    QFETCH(QString, value);
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    QCOMPARE(
        f.sqlca().execute(
            u"INSERT INTO \"固定资产\" (\"固定资产编号\", \"原值\", \"尚可计提掉额\") VALUES (?, ?, ?)"_s,
            {{ValueType::Char, u"T1"_s},
             {ValueType::Decimal, decimal(value)},
             {ValueType::Decimal, decimal(value)}}),
        0);
    QCOMPARE(f.sqlca().commit(), 0);
    const QList<Row> rows = f.rows(u"SELECT \"原值\", \"尚可计提掉额\" FROM \"固定资产\""_s,
                                   {ValueType::Decimal, ValueType::Decimal});
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().at(0).value<Decimal>().toString(), value);
    QCOMPARE(rows.first().at(1).value<Decimal>().toString(), value);
}

void TstDatabaseWriter::primaryKeysRefuseDuplicates() {
    RegisterFixture f(false);
    QVERIFY2(f.isReady(), qPrintable(f.error()));
    const QString insert = u"INSERT INTO \"固定资产\" (\"固定资产编号\") VALUES (?)"_s;
    QCOMPARE(f.sqlca().execute(insert, {{ValueType::Char, u"ZC1"_s}}), 0);
    // Automatic commit is off, so the first row is still uncommitted; the key is enforced within
    // the same transaction, and execute() reports the refusal as -1.
    QCOMPARE(f.sqlca().execute(insert, {{ValueType::Char, u"ZC1"_s}}), -1);
    // No first insert is needed here, because 行政部 is already among the standard department names.
    QCOMPARE(f.sqlca().execute(u"INSERT INTO \"部门名称\" (\"部门名称\") VALUES (?)"_s,
                               {{ValueType::Char, u"行政部"_s}}),
             -1);
}

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstDatabaseWriter)
#include "tst_database_writer.moc"
