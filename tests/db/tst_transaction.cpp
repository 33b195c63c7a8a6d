/*
 * Runs Transaction against a real database, either a fresh SQLite file or a PostgreSQL server, and
 * checks result codes, error texts, value conversion, locks and what a save leaves behind. Before
 * each test init() builds an empty database and connects sqlca_ with auto-commit off; the test
 * creates its tables through createTable() and often opens a second connection with openFixture()
 * to see what others see. Calls answer 0 for success and -1 for failure, and selectInto() answers
 * 100 when no row matches. Tests of SQLite's locks, page limits and file handling look at the file
 * from outside through fileRows() or writableByAnother(), so that they do not depend on what the
 * connection under test reports.
 */
#include "db/transaction.h"
#include "support/lock_holder.h"
#include "support/sqlite_reader.h"
#include "support/test_environment.h"
#include "support/test_server.h"
#include "support/write_block.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <optional>

using namespace Qt::StringLiterals;
using pelx::Decimal;
using pelx::Param;
using pelx::Row;
using pelx::Transaction;
using pelx::ValueType;
using pelx::test::LockHolder;
using pelx::test::onServer;
using pelx::test::sqliteRows;
using pelx::test::writableByAnother;
using pelx::test::WriteBlock;

namespace {

// The value stands in single quotes after ConnectString=, the form that openFixture() also builds
// for the server. openFixture() later swaps the timeout inside this text.
QString dbParmFor(const QString& databaseFile) {
    return u"ConnectString='%1'"_s.arg(pelx::test::TestEnvironment::connectString(databaseFile));
}

// A fixture table as the server's schema writes it: integer for long, varchar
// (which keeps no padding) for char, and the register's money type for decimal(2).
QString forTheDatabase(QString sql) {
    if (!onServer()) return sql;
    // The word boundaries keep the replacement to whole type names. In the next pattern they also
    // leave an existing "varchar(" alone, which would otherwise become "varvarchar(".
    sql.replace(QRegularExpression(u"\\blong\\b"_s), u"integer"_s);
    sql.replace(QRegularExpression(u"\\bchar\\("_s), u"varchar("_s);
    // Fourteen digits with two after the point leave twelve before it, just enough for the
    // 987654321012.99 of the round-trip test.
    sql.replace(u"decimal(2)"_s, u"numeric(14,2)"_s);
    return sql;
}

// The result of fromString() is dereferenced without a check, so the text must be a literal that
// parses as a decimal.
QVariant dec(const char* text) {
    return QVariant::fromValue(*Decimal::fromString(QLatin1StringView(text)));
}

}  // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around every
// test and around every data row of a test. No test can therefore build on the tables of another;
// what they share is only the fixture made by these members.
class TstTransaction : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectReportsMissingDatabaseWithoutCreatingIt();
    void connectNeedsAConnectString();
    void statementsNeedAConnection();
    void uncommittedChangeIsInvisibleElsewhereAndRolledBack();
    void disconnectRollsBackWhatIsNotCommitted();
    void boundValuesRoundTrip_data();
    void boundValuesRoundTrip();
    void charValuesTravelAsUtf8();
    void decimalArithmeticStaysExact();
    void selectReadsEveryBlock();
    void longTextIsNeverCut();
    void selectIntoResultCodes();
    void executeCountsTouchedRows();
    void sameStatementWritesRowAfterRow();
    void failuresCarryTheDriverText();
    void writeAgainstALockFailsInsteadOfWaiting();
    void finishedReadHoldsNoLock_data();
    void finishedReadHoldsNoLock();
    void pendingChangeKeepsItsLock();
    void twoConnectionsSaveInTurn();
    void failedCommitIsRolledBack();
    void failedWriteWithNothingPendingHoldsNoLock();
    void catalogueListsTheTables();
    void fullDiskSavesAreAllOrNothing();
    void saveUnderAnImmutableRegisterIsAllOrNothing();
    void registerReadOnlyAtConnectIsWrittenOnceWritable();
    void replacedRegisterIsNeitherReadNorWritten_data();
    void replacedRegisterIsNeitherReadNorWritten();

private:
    // Connects t to the database of the current test; timeout is in milliseconds. A check that
    // fails in a helper like this one returns from the helper alone: the test is marked as failed,
    // but its body goes on.
    void openFixture(Transaction& t, bool autoCommit, int timeout = 2000);
    void createTable(const QString& sql);
    // The number of rows as t sees them, or -1 when the select fails, so that a failure cannot
    // pass for an empty table.
    qint64 countRows(Transaction& t, const QString& table);
    // The rows of t as another program reads them from the file: "k|length of v".
    QStringList fileRows() const;
    // Lets the database grow to `pages` pages at most; none: no more than it has.
    void limitPages(std::optional<qint64> pages = std::nullopt);
    // A save that inserts rows from `first` on and stops at the first failure, as
    // the store writer does: 0, or -1 with the failure in sqlca.
    int insertRows(int first, int count);
    // A save that deletes the row 2 and changes the row 1: 0, or -1 at the first failure.
    int deleteAndChange();

    // The members are declared in the order in which they depend on each other. Destruction runs
    // backwards, so the connection goes before the database it uses even if cleanup() has not run.
    std::unique_ptr<pelx::test::TestEnvironment> env_;
    std::unique_ptr<pelx::test::ServerDatabase> server_;  // where the program runs on the server
    // Set on the server too, though the connections then go to server_ and not to this file.
    QString dbFile_;
    // The main connection of each test, opened with auto-commit off: what it changes stays pending
    // until commit().
    std::unique_ptr<Transaction> sqlca_;
};

void TstTransaction::initTestCase() {
    PELX_SKIP_WITHOUT_SERVER();
}

// The order matters: the environment gives the folder for the file, and the database must exist
// before openFixture() connects to it. If a check fails here, Qt Test does not run the test
// itself.
void TstTransaction::init() {
    env_ = std::make_unique<pelx::test::TestEnvironment>();
    if (onServer()) {
        server_ = std::make_unique<pelx::test::ServerDatabase>();
        QVERIFY2(server_->problem().isEmpty(), qPrintable(server_->problem()));
    }
    dbFile_ = env_->filePath(u"fixture.db"_s);
    // connect() refuses a file that is not there, as
    // connectReportsMissingDatabaseWithoutCreatingIt() shows, so an empty one is put in place
    // first.
    QFile file(dbFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));  // SQLite takes an empty file as an empty database
    file.close();
    sqlca_ = std::make_unique<Transaction>();
    openFixture(*sqlca_, false);
}

void TstTransaction::cleanup() {
    // The connection closes first, while the database and the folder beneath it still exist.
    sqlca_.reset();
    server_.reset();
    env_.reset();
}

void TstTransaction::openFixture(Transaction& t, bool autoCommit, int timeout) {
    // The same dbms serves both databases; which product answered is known only after connecting,
    // and the last check here compares it with the one expected.
    t.dbms = u"ODBC"_s;
    t.autoCommit = autoCommit;
    // For the file the timeout is set by replacing text: 200 turns "Timeout=2000" into
    // "Timeout=200". This works only while the environment's connection string spells the default
    // exactly so; otherwise the replacement finds nothing and changes nothing.
    t.dbParm = server_
                   ? u"ConnectString='%1'"_s.arg(pelx::serverConnectString(
                         server_->address(), pelx::test::ServerDatabase::password(), timeout))
                   : dbParmFor(dbFile_).replace(u"Timeout=2000"_s, u"Timeout=%1"_s.arg(timeout));
    QCOMPARE(t.connect(), 0);
    QVERIFY(t.isConnected());
    QCOMPARE(t.dialect().name(), server_ ? u"PostgreSQL"_s : u"SQLite"_s);
}

// Commits at once, because sqlca_ does not commit by itself: a pending CREATE would be invisible
// to the second connections, and a later rollback in the test would take the table away.
void TstTransaction::createTable(const QString& sql) {
    QCOMPARE(sqlca_->execute(forTheDatabase(sql), {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
}

qint64 TstTransaction::countRows(Transaction& t, const QString& table) {
    Row values;
    // A count always yields one row, so the code 100 does not arise for a table that exists. The
    // table name is joined into the text because SQL takes no parameter in its place.
    if (t.selectInto(u"SELECT count(*) FROM "_s + table, {}, {ValueType::Long}, values) != 0)
        return -1;
    return values.value(0).toLongLong();
}

// SQLite creates a missing file by default, which would present a mistyped path as an empty
// register. The last check therefore looks for the file on disk as well as at the result of
// connect().
void TstTransaction::connectReportsMissingDatabaseWithoutCreatingIt() {
    PELX_FILE_ONLY();
    const QString missing = env_->filePath(u"pelx.db"_s);
    Transaction t;
    t.dbms = u"ODBC"_s;
    t.autoCommit = false;
    t.dbParm = dbParmFor(missing);
    QCOMPARE(t.connect(), -1);
    QCOMPARE(t.sqlCode(), -1);
    QVERIFY(!t.isConnected());
    // The SQLite driver's own text, whole, and SQLITE_CANTOPEN as the native code.
    QCOMPARE(t.sqlErrText(), u"[SQLite]connect failed"_s);
    QCOMPARE(t.sqlDbCode(), 14);
    QVERIFY(!QFile::exists(missing));
}

void TstTransaction::connectNeedsAConnectString() {
    Transaction t;
    // A dbParm with other settings but no ConnectString must fail with a text of its own and leave
    // the object unconnected.
    t.dbParm = u"DSN=pelx"_s;
    QCOMPARE(t.connect(), -1);
    QVERIFY(!t.sqlErrText().isEmpty());
    QVERIFY(!t.isConnected());
}

// No connect() was called, and each operation must say so with -1 and an error text. That includes
// disconnect(), which does not count as done when there is nothing to close.
void TstTransaction::statementsNeedAConnection() {
    Transaction t;
    QList<Row> rows;
    Row values;
    QCOMPARE(t.execute(u"DELETE FROM x"_s, {}), -1);
    QVERIFY(!t.sqlErrText().isEmpty());
    QCOMPARE(t.select(u"SELECT 1"_s, {}, {ValueType::Long}, rows), -1);
    QCOMPARE(t.selectInto(u"SELECT 1"_s, {}, {ValueType::Long}, values), -1);
    QCOMPARE(t.commit(), -1);
    QCOMPARE(t.rollback(), -1);
    QCOMPARE(t.disconnect(), -1);
    QVERIFY(!t.sqlErrText().isEmpty());
}

void TstTransaction::uncommittedChangeIsInvisibleElsewhereAndRolledBack() {
    createTable(u"CREATE TABLE 类别 (编号 char(50) PRIMARY KEY)"_s);
    Transaction other;
    // The second connection commits by itself, so no transaction of its own stays open between its
    // counts and each count shows what is committed at that moment.
    openFixture(other, true);

    // The row counts as 1 for the connection that wrote it and 0 for the other, at the same time.
    // After the rollback it is gone for the writer too.
    QCOMPARE(sqlca_->execute(u"INSERT INTO 类别 VALUES (?)"_s, {{ValueType::Char, u"房屋"_s}}), 0);
    QCOMPARE(countRows(*sqlca_, u"类别"_s), 1);
    QCOMPARE(countRows(other, u"类别"_s), 0);
    QCOMPARE(sqlca_->rollback(), 0);
    QCOMPARE(countRows(*sqlca_, u"类别"_s), 0);

    // The counterpart: the same steps ended by a commit make the row visible to the other
    // connection, so the zero above came from the missing commit.
    QCOMPARE(sqlca_->execute(u"INSERT INTO 类别 VALUES (?)"_s, {{ValueType::Char, u"车辆"_s}}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    QCOMPARE(countRows(other, u"类别"_s), 1);
}

void TstTransaction::disconnectRollsBackWhatIsNotCommitted() {
    createTable(u"CREATE TABLE t (k long)"_s);
    // The table was committed by createTable(), this row was not. A new connection must find the
    // table with 0 rows; a lost table would give -1 from countRows().
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1)"_s, {}), 0);
    QCOMPARE(sqlca_->disconnect(), 0);
    QVERIFY(!sqlca_->isConnected());
    Transaction other;
    openFixture(other, true);
    QCOMPARE(countRows(other, u"t"_s), 0);
}

void TstTransaction::boundValuesRoundTrip_data() {
    // The type travels as an int because the test also uses it as an index into its list of
    // columns.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    const auto type = [](ValueType t) { return int(t); };
    QTest::newRow("chinese") << type(ValueType::Char) << QVariant(u"固定资产卡片 No.1"_s);
    QTest::newRow("empty text stays non-null") << type(ValueType::Char) << QVariant(u""_s);
    QTest::newRow("quote in text") << type(ValueType::Char) << QVariant(u"it's; --"_s);
    QTest::newRow("null char") << type(ValueType::Char) << QVariant();
    // ASCII text goes into the parameter's room as it is, other text as UTF-8.
    QTest::newRow("ascii, the column's width")
        << type(ValueType::Char) << QVariant(QString(u"ZC01234567"_s).repeated(5));
    // Twelve characters seven times make 84, against the 50 that the column declares.
    if (!onServer())  // a server refuses a text longer than its column
        QTest::newRow("ascii past the room")
            << type(ValueType::Char) << QVariant(QString(u"ZC0123456789"_s).repeated(7));
    // Thirty characters fit a column of 50 characters, so the server takes them as well, but in
    // UTF-8 they are 90 bytes.
    QTest::newRow("chinese past the room")
        << type(ValueType::Char) << QVariant(QString(u"原值"_s).repeated(15));
    QTest::newRow("ascii then chinese") << type(ValueType::Char) << QVariant(u"ZC0001 办公桌"_s);
    QTest::newRow("latin beyond ascii") << type(ValueType::Char) << QVariant(u"café ±1"_s);
    QTest::newRow("long max") << type(ValueType::Long) << QVariant(2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and its negation would not
    // be an int either.
    QTest::newRow("long min") << type(ValueType::Long) << QVariant(-2147483647 - 1);
    QTest::newRow("long zero") << type(ValueType::Long) << QVariant(0);
    QTest::newRow("null long") << type(ValueType::Long) << QVariant();
    QTest::newRow("decimal 0.10") << type(ValueType::Decimal) << dec("0.10");
    QTest::newRow("decimal 12.30") << type(ValueType::Decimal) << dec("12.30");
    // Given without decimals, it must come back equal to the value with two.
    QTest::newRow("decimal 12.00") << type(ValueType::Decimal) << dec("12");
    QTest::newRow("decimal negative") << type(ValueType::Decimal) << dec("-1234.05");
    QTest::newRow("decimal large") << type(ValueType::Decimal) << dec("987654321012.99");
    QTest::newRow("decimal zero") << type(ValueType::Decimal) << dec("0");
    QTest::newRow("null decimal") << type(ValueType::Decimal) << QVariant();
    QTest::newRow("leap day") << type(ValueType::Date) << QVariant(QDate(2024, 2, 29));
    QTest::newRow("early date") << type(ValueType::Date) << QVariant(QDate(1900, 1, 1));
    QTest::newRow("late date") << type(ValueType::Date) << QVariant(QDate(2099, 12, 31));
    QTest::newRow("null date") << type(ValueType::Date) << QVariant();
}

void TstTransaction::boundValuesRoundTrip() {
    QFETCH(int, type);
    QFETCH(QVariant, value);
    const ValueType valueType = ValueType(type);
    createTable(u"CREATE TABLE t (k long, c char(50), l long, d decimal(2), dt date)"_s);
    // Indexed by the type plus one: type 0 picks c, 1 picks l, 2 picks d and 3 picks dt. The list
    // must therefore follow the order of ValueType's values; the empty first entry keeps the place
    // of -1.
    const QStringList columns = {u""_s, u"c"_s, u"l"_s, u"d"_s, u"dt"_s};
    const QString column = columns.at(type + 1);

    QCOMPARE(sqlca_->execute(u"INSERT INTO t (k, %1) VALUES (?, ?)"_s.arg(column),
                             {{ValueType::Long, 1}, {valueType, value}}),
             0);
    QCOMPARE(sqlca_->sqlNRows(), 1);
    Row read;
    QCOMPARE(sqlca_->selectInto(u"SELECT %1 FROM t WHERE k = ?"_s.arg(column),
                                {{ValueType::Long, 1}}, {valueType}, read),
             0);
    QCOMPARE(read.size(), 1);
    // Whether the value is NULL is compared on its own before the content: an invalid QVariant
    // stands for NULL, a valid one for anything else, the empty text included.
    QCOMPARE(read[0].isValid(), value.isValid());
    QCOMPARE(read[0], value);
    // QString counts a null string and an empty one as equal, so the comparison above cannot tell
    // them apart; this check does.
    if (valueType == ValueType::Char && value.isValid()) QVERIFY(!read[0].toString().isNull());

    // The bound value also finds its row, or, for NULL, matches none.
    QCOMPARE(sqlca_->selectInto(u"SELECT k FROM t WHERE %1 = ?"_s.arg(column), {{valueType, value}},
                                {ValueType::Long}, read),
             value.isValid() ? 0 : 100);
}

void TstTransaction::charValuesTravelAsUtf8() {
    createTable(u"CREATE TABLE t (c char(50))"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (?)"_s, {{ValueType::Char, u"中文"_s}}), 0);
    Row read;
    // Both expressions give the stored bytes as upper-case hex. PostgreSQL's encode() writes lower
    // case, hence upper().
    const QString hex = onServer() ? u"upper(encode(convert_to(c, 'UTF8'), 'hex'))"_s : u"hex(c)"_s;
    QCOMPARE(sqlca_->selectInto(u"SELECT %1, length(c) FROM t WHERE c = '中文'"_s.arg(hex), {},
                                {ValueType::Char, ValueType::Long}, read),
             0);
    // Three bytes for each character, E4B8AD and E69687, and a length of 2: the database sees two
    // characters, not six bytes. The row is found by a literal in the statement, so the
    // statement's own text must arrive in the same encoding as the bound value.
    QCOMPARE(read, (Row{u"E4B8ADE69687"_s, 2}));
}

void TstTransaction::decimalArithmeticStaysExact() {
    createTable(u"CREATE TABLE t (a decimal(2), b decimal(2))"_s);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(
            sqlca_->execute(u"INSERT INTO t VALUES (?, ?)"_s,
                            {{ValueType::Decimal, dec("0.10")}, {ValueType::Decimal, dec("0.20")}}),
            0);
    Row read;
    QCOMPARE(
        sqlca_->selectInto(
            u"SELECT min(a + b), sum(a), sum(a) + sum(b), min(b) * 3 FROM t"_s, {},
            {ValueType::Decimal, ValueType::Decimal, ValueType::Decimal, ValueType::Decimal}, read),
        0);
    QCOMPARE(read, (Row{dec("0.30"), dec("1.00"), dec("3.00"), dec("0.60")}));
}

void TstTransaction::selectReadsEveryBlock() {
    createTable(u"CREATE TABLE t (k long, c char(50), d decimal(2), dt date)"_s);
    const int count = 600;  // two full blocks of 256 and a part one
    const QDate start(2020, 1, 1);
    // Each row differs from the others in every column, so a row that is repeated, lost or shifted
    // at a block's edge shows up. The third block holds the remaining 88 rows.
    for (int i = 0; i < count; ++i)
        QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (?, ?, ?, ?)"_s,
                                 {{ValueType::Long, i},
                                  {ValueType::Char, u"资产%1"_s.arg(i)},
                                  {ValueType::Decimal, QVariant::fromValue(Decimal{i * 101})},
                                  {ValueType::Date, start.addDays(i)}}),
                 0);
    QCOMPARE(sqlca_->commit(), 0);

    QList<Row> rows;
    QCOMPARE(sqlca_->select(u"SELECT k, c, d, dt FROM t ORDER BY k"_s, {},
                            {ValueType::Long, ValueType::Char, ValueType::Decimal, ValueType::Date},
                            rows),
             0);
    QCOMPARE(rows.size(), count);
    QCOMPARE(sqlca_->sqlNRows(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(rows[i], (Row{i, u"资产%1"_s.arg(i), QVariant::fromValue(Decimal{i * 101}),
                               start.addDays(i)}));

    // A select that finds nothing answers 0, not the 100 of selectInto(), and must empty the list
    // that still holds the 600 rows of the call before.
    QCOMPARE(sqlca_->select(u"SELECT k, c, d, dt FROM t WHERE k < 0"_s, {},
                            {ValueType::Long, ValueType::Char, ValueType::Decimal, ValueType::Date},
                            rows),
             0);
    QVERIFY(rows.isEmpty());
}

void TstTransaction::longTextIsNeverCut() {
    if (onServer()) QSKIP("a server refuses a text longer than its column");
    // SQLite keeps whatever length it is given; the driver describes char(2) as 2.
    createTable(u"CREATE TABLE t (k long, c char(2))"_s);
    // 303 characters, or 903 bytes in UTF-8, in a column described as 2 wide. Room reserved by the
    // described width would not hold it.
    const QString longText = QString(u"折旧"_s).repeated(150) + u"end"_s;
    // The long text sits at row 290, past the first block of 256, so it arrives after a whole
    // block of short values has been read. The rows around it must stay intact.
    for (int i = 0; i < 300; ++i)
        QCOMPARE(sqlca_->execute(
                     u"INSERT INTO t VALUES (?, ?)"_s,
                     {{ValueType::Long, i}, {ValueType::Char, i == 290 ? longText : u"ab"_s}}),
                 0);
    QList<Row> rows;
    QCOMPARE(sqlca_->select(u"SELECT k, c FROM t ORDER BY k"_s, {},
                            {ValueType::Long, ValueType::Char}, rows),
             0);
    QCOMPARE(rows.size(), 300);
    for (int i = 0; i < 300; ++i) QCOMPARE(rows[i], (Row{i, i == 290 ? longText : u"ab"_s}));
}

void TstTransaction::selectIntoResultCodes() {
    createTable(u"CREATE TABLE 用户管理 (编号 char(50) PRIMARY KEY, 密码 char(50))"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO 用户管理 VALUES ('001', 'x'), ('002', NULL)"_s, {}), 0);
    const QString sql = u"SELECT 编号, 密码 FROM 用户管理 WHERE 编号 = ?"_s;
    const QList<ValueType> columns = {ValueType::Char, ValueType::Char};
    Row values;

    QCOMPARE(sqlca_->selectInto(sql, {{ValueType::Char, u"002"_s}}, columns, values), 0);
    // The NULL password is an invalid QVariant, not an empty text, and a NULL in the row does not
    // make the call fail.
    QCOMPARE(values, (Row{u"002"_s, QVariant()}));
    QCOMPARE(sqlca_->sqlErrText(), QString());

    // No match is a result of its own, not an error, and it clears the values left by the call
    // before.
    QCOMPARE(sqlca_->selectInto(sql, {{ValueType::Char, u"999"_s}}, columns, values), 100);
    QCOMPARE(sqlca_->sqlCode(), 100);
    QVERIFY(values.isEmpty());

    // Two rows match, and a singleton select takes exactly one: it fails and hands out neither of
    // them.
    QCOMPARE(sqlca_->selectInto(u"SELECT 编号, 密码 FROM 用户管理"_s, {}, columns, values), -1);
    QVERIFY(!sqlca_->sqlErrText().isEmpty());
    QVERIFY(values.isEmpty());

    QCOMPARE(sqlca_->selectInto(u"SELECT 编号 FROM 无此表"_s, {}, {ValueType::Char}, values), -1);
    const QString missing =
        onServer() ? u"relation \"无此表\" does not exist"_s : u"no such table: 无此表"_s;
    QVERIFY2(sqlca_->sqlErrText().contains(missing), qPrintable(sqlca_->sqlErrText()));

    // Success after failure: code and text describe the last call, so nothing of the two errors
    // above may remain.
    QCOMPARE(sqlca_->selectInto(sql, {{ValueType::Char, u"001"_s}}, columns, values), 0);
    QCOMPARE(sqlca_->sqlCode(), 0);
    QCOMPARE(sqlca_->sqlErrText(), QString());
}

void TstTransaction::executeCountsTouchedRows() {
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v long)"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 0), (2, 0), (3, 1)"_s, {}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 3);
    // Parameters bind in the order of their question marks, the new value before the condition.
    // Rows 1 and 2 hold 0 and are changed; row 3 holds 1 and is not.
    QCOMPARE(sqlca_->execute(u"UPDATE t SET v = ? WHERE v = ?"_s,
                             {{ValueType::Long, 5}, {ValueType::Long, 0}}),
             0);
    QCOMPARE(sqlca_->sqlNRows(), 2);
    // The driver answers SQL_NO_DATA for an update that touches nothing.
    QCOMPARE(sqlca_->execute(u"UPDATE t SET v = 9 WHERE k = 42"_s, {}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 0);
    QCOMPARE(sqlca_->execute(u"DELETE FROM t WHERE k > ?"_s, {{ValueType::Long, 1}}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 2);
}

// A save binds one prepared statement again for every row: each row gets its own
// values and count, and a row that fails leaves the next one unharmed.
void TstTransaction::sameStatementWritesRowAfterRow() {
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v char(10))"_s);
    const QString insert = u"INSERT INTO t VALUES (?, ?)"_s;
    const auto row = [](int k, const QString& v) {
        return QList<Param>{{ValueType::Long, k}, {ValueType::Char, v}};
    };
    QCOMPARE(sqlca_->execute(insert, row(1, u"一"_s)), 0);
    QCOMPARE(sqlca_->execute(insert, row(2, u"二"_s)), 0);
    // The duplicate key fails inside an open transaction. PostgreSQL by itself refuses further
    // statements after an error until a rollback, so the insert of row 3 passes there only if the
    // failure is confined to its own statement. Rows 1 and 2 must survive as well.
    QCOMPARE(sqlca_->execute(insert, row(1, u"重复"_s)), -1);
    QVERIFY(!sqlca_->sqlErrText().isEmpty());
    QCOMPARE(sqlca_->execute(insert, row(3, QString())), 0);
    // The first update reaches rows 2 and 3, the second row 3 alone. The counts of 2 and then 1
    // show that neither the bound values nor the count are carried over, and the null text given
    // to row 3 is overwritten here.
    const QString update = u"UPDATE t SET v = ? WHERE k >= ?"_s;
    QCOMPARE(sqlca_->execute(update, {{ValueType::Char, u"改"_s}, {ValueType::Long, 2}}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 2);
    QCOMPARE(sqlca_->execute(update, {{ValueType::Char, u"再改"_s}, {ValueType::Long, 3}}), 0);
    QCOMPARE(sqlca_->sqlNRows(), 1);
    QCOMPARE(sqlca_->commit(), 0);
    QList<Row> rows;
    QCOMPARE(sqlca_->select(u"SELECT k, v FROM t ORDER BY k"_s, {},
                            {ValueType::Long, ValueType::Char}, rows),
             0);
    QCOMPARE(rows, (QList<Row>{{1, u"一"_s}, {2, u"改"_s}, {3, u"再改"_s}}));
}

void TstTransaction::failuresCarryTheDriverText() {
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, d decimal(2))"_s);
    // SQLite keeps a text in a decimal column; a server refuses it.
    QCOMPARE(sqlca_->execute(
                 u"INSERT INTO t VALUES (1, %1)"_s.arg(onServer() ? u"0"_s : u"'abc'"_s), {}),
             0);

    // Key 1 is taken by the row above. The message must name the constraint, and the row count
    // must be 0, not the 1 of the insert before.
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 0)"_s, {}), -1);
    if (!onServer()) QCOMPARE(sqlca_->sqlDbCode(), 19);  // SQLITE_CONSTRAINT
    const QString duplicate = onServer()
                                  ? u"duplicate key value violates unique constraint \"t_pkey\""_s
                                  : u"UNIQUE constraint failed: t.k"_s;
    QVERIFY2(sqlca_->sqlErrText().contains(duplicate), qPrintable(sqlca_->sqlErrText()));
    QCOMPARE(sqlca_->sqlNRows(), 0);

    QCOMPARE(sqlca_->execute(u"SELEC"_s, {}), -1);
    QVERIFY2(sqlca_->sqlErrText().contains(u"syntax error"_s), qPrintable(sqlca_->sqlErrText()));

    // A value that does not fit its parameter's type is refused before anything runs.
    QCOMPARE(sqlca_->execute(u"UPDATE t SET d = ?"_s, {{ValueType::Decimal, 1.5}}), -1);
    QVERIFY(!sqlca_->sqlErrText().isEmpty());

    QList<Row> rows;
    // The statement returns one column but two types are asked for: the mismatch is an error, not
    // a row with a gap.
    QCOMPARE(sqlca_->select(u"SELECT k FROM t"_s, {}, {ValueType::Long, ValueType::Long}, rows),
             -1);
    QVERIFY(!sqlca_->sqlErrText().isEmpty());

    // A decimal column holding something else is an error, not a silent zero.
    if (onServer()) return;
    // Reads the 'abc' stored at the start of the test. The error quotes the offending text, and no
    // partly read row is handed out.
    QCOMPARE(sqlca_->select(u"SELECT d FROM t"_s, {}, {ValueType::Decimal}, rows), -1);
    QVERIFY2(sqlca_->sqlErrText().contains(u"abc"_s), qPrintable(sqlca_->sqlErrText()));
    QVERIFY(rows.isEmpty());
}

void TstTransaction::writeAgainstALockFailsInsteadOfWaiting() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long)"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1)"_s, {}), 0);  // holds the write lock
    Transaction other;
    openFixture(other, false);
    // The connection string's Timeout (2,000 ms) bounds the wait for the lock.
    QCOMPARE(other.execute(u"INSERT INTO t VALUES (2)"_s, {}), -1);
    QCOMPARE(other.sqlErrText(), u"[SQLite]database is locked (5)"_s);
    QCOMPARE(other.sqlDbCode(), 5);
    // Once the first connection commits, the refused one can repeat its statement without
    // connecting again, and both rows are kept.
    QCOMPARE(sqlca_->commit(), 0);
    QCOMPARE(other.execute(u"INSERT INTO t VALUES (2)"_s, {}), 0);
    QCOMPARE(other.commit(), 0);
    QCOMPARE(countRows(*sqlca_, u"t"_s), 2);
}

void TstTransaction::finishedReadHoldsNoLock_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("singleton");
    // The code that the read is expected to return: reads that succeed, find nothing or fail must
    // all release the file.
    QTest::addColumn<int>("code");
    QTest::newRow("select of rows") << u"SELECT k FROM t"_s << false << 0;
    QTest::newRow("select of no row") << u"SELECT k FROM t WHERE k > 9"_s << false << 0;
    QTest::newRow("singleton select") << u"SELECT k FROM t WHERE k = 1"_s << true << 0;
    QTest::newRow("singleton of no row") << u"SELECT k FROM t WHERE k > 9"_s << true << 100;
    QTest::newRow("failed select") << u"SELECT k FROM missing"_s << false << -1;
}

void TstTransaction::finishedReadHoldsNoLock() {
    PELX_FILE_ONLY();
    QFETCH(QString, sql);
    QFETCH(bool, singleton);
    QFETCH(int, code);
    createTable(u"CREATE TABLE t (k long)"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1), (2)"_s, {}), 0);
    // Committed first, so that a lock found at the end can only come from the read.
    QCOMPARE(sqlca_->commit(), 0);
    QList<Row> rows;
    Row values;
    QCOMPARE(singleton ? sqlca_->selectInto(sql, {}, {ValueType::Long}, values)
                       : sqlca_->select(sql, {}, {ValueType::Long}, rows),
             code);
    QVERIFY(writableByAnother(dbFile_));
}

void TstTransaction::pendingChangeKeepsItsLock() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long)"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1)"_s, {}), 0);
    // A finished read gives up its lock only when nothing is pending. Here the count runs inside a
    // transaction with an unsaved row, so it must neither end that transaction nor release the
    // write lock; the file becomes writable with the commit.
    QCOMPARE(countRows(*sqlca_, u"t"_s), 1);
    QVERIFY(!writableByAnother(dbFile_));
    QCOMPARE(sqlca_->commit(), 0);
    QVERIFY(writableByAnother(dbFile_));
    QCOMPARE(countRows(*sqlca_, u"t"_s), 1);
}

// Each reads, then saves while the other has read.
void TstTransaction::twoConnectionsSaveInTurn() {
    createTable(u"CREATE TABLE t (k long)"_s);
    Transaction other;
    openFixture(other, false, 200);
    // Two rounds of two connections make four rows. Both connections count just before every save,
    // so a read left open on either would stand in the way of the other's commit; the timeout of
    // 200 ms keeps such a failure short.
    for (int round = 0; round < 2; ++round) {
        for (Transaction* t : {sqlca_.get(), &other}) {
            QCOMPARE(countRows(*sqlca_, u"t"_s), countRows(other, u"t"_s));
            QCOMPARE(t->execute(u"INSERT INTO t VALUES (?)"_s, {{ValueType::Long, round}}), 0);
            QCOMPARE(t->commit(), 0);
        }
    }
    QCOMPARE(countRows(other, u"t"_s), 4);
}

void TstTransaction::failedCommitIsRolledBack() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long)"_s);
    Transaction t;
    openFixture(t, false, 100);
    // In SQLite a reader does not stop another connection from starting a change, but the commit
    // has to wait until the reader is gone. So the insert succeeds and the commit fails once its
    // 100 ms are over.
    LockHolder reader(dbFile_, LockHolder::Reading);
    QVERIFY2(reader.holding(), qPrintable(reader.error()));
    QCOMPARE(t.execute(u"INSERT INTO t VALUES (1)"_s, {}), 0);
    QCOMPARE(t.commit(), -1);
    QCOMPARE(t.sqlErrText(), u"[SQLite]database is locked"_s);
    reader.release();
    // No rollback() was called: the failed commit must itself have dropped the row and released
    // the lock, or the register would stay blocked for others.
    QVERIFY(writableByAnother(dbFile_));
    QCOMPARE(countRows(t, u"t"_s), 0);
}

void TstTransaction::failedWriteWithNothingPendingHoldsNoLock() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long)"_s);
    Transaction t;
    openFixture(t, false, 100);
    // A read before the lock is taken, so that the connection has already worked with the file
    // when its write is refused.
    QCOMPARE(countRows(t, u"t"_s), 0);
    LockHolder writer(dbFile_, LockHolder::Writing);
    QVERIFY2(writer.holding(), qPrintable(writer.error()));
    QCOMPARE(t.execute(u"INSERT INTO t VALUES (1)"_s, {}), -1);
    QCOMPARE(t.sqlDbCode(), 5);
    writer.release();
    // The refused insert was the first statement of its transaction, so there is nothing to keep.
    // No part of that transaction may go on holding a lock once the other writer has left.
    QVERIFY(writableByAnother(dbFile_));
}

void TstTransaction::catalogueListsTheTables() {
    QStringList names;
    QCOMPARE(sqlca_->tableNames(names), 0);
    QCOMPARE(names, QStringList());
    createTable(u"CREATE TABLE 用户管理 (编号 char(50))"_s);
    // The view must not appear among the tables. The names are sorted before the comparison, since
    // the test does not depend on the order in which they are listed.
    createTable(u"CREATE VIEW v AS SELECT * FROM 用户管理"_s);
    createTable(u"CREATE TABLE t (k long)"_s);
    QCOMPARE(sqlca_->tableNames(names), 0);
    names.sort();
    QCOMPARE(names, (QStringList{u"t"_s, u"用户管理"_s}));
    if (onServer()) return;  // what follows is the file's
    QVERIFY(writableByAnother(dbFile_));

    QFile file(dbFile_);
    // Opening for writing empties the file, and 4,096 bytes of 'x' take the place of SQLite's
    // header. The connection itself still succeeds.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // The SQLite driver lists no table, and reports nothing, for a file that is no database.
    Transaction garbage;
    openFixture(garbage, false);
    QCOMPARE(garbage.tableNames(names), 0);
    // The list held two names from the call before, so the empty result also shows that
    // tableNames() clears what it is given.
    QCOMPARE(names, QStringList());
}

// Shows what is committed, whatever sqlca_ has pending. A row with k = 2 and the text 'b' reads
// "2|1".
QStringList TstTransaction::fileRows() const {
    return sqliteRows(dbFile_, u"SELECT k, length(v) FROM t ORDER BY k"_s);
}

void TstTransaction::limitPages(std::optional<qint64> pages) {
    Row values;
    QCOMPARE(sqlca_->selectInto(u"PRAGMA page_count"_s, {}, {ValueType::Long}, values), 0);
    const qint64 limit = pages.value_or(values.value(0).toLongLong());
    QCOMPARE(sqlca_->selectInto(u"PRAGMA max_page_count = %1"_s.arg(limit), {}, {ValueType::Long},
                                values),
             0);
    QCOMPARE(values.value(0).toLongLong(), limit);
}

int TstTransaction::insertRows(int first, int count) {
    // Forty characters are 120 bytes in UTF-8, so the 150 rows of the full-disk test bring 18,000
    // bytes of text and cannot fit into the few pages of a new table.
    const QString text = QString(u'资').repeated(40);
    // After a failure the rows already inserted are neither committed nor rolled back here; ending
    // the transaction is left to the caller.
    for (int k = first; k < first + count; ++k)
        if (sqlca_->execute(u"INSERT INTO t VALUES (?, ?)"_s,
                            {{ValueType::Long, k}, {ValueType::Char, text}}) != 0)
            return -1;
    return 0;
}

// The changed value needs pages of its own.
int TstTransaction::deleteAndChange() {
    // The delete comes before the change that needs the space, 5,000 characters or 15,000 bytes,
    // so a failure of the second can catch the save half done.
    if (sqlca_->execute(u"DELETE FROM t WHERE k = 2"_s, {}) != 0) return -1;
    return sqlca_->execute(u"UPDATE t SET v = ? WHERE k = 1"_s,
                           {{ValueType::Char, QString(u'改').repeated(5000)}});
}

// SQLite rolls the whole transaction back itself when a statement meets the full
// disk; the transaction object's rollback still ends in a known state, so that
// the next save is again one transaction, written whole or not at all.
void TstTransaction::fullDiskSavesAreAllOrNothing() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v char(50))"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 'a'), (2, 'b')"_s, {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    const QStringList before = {u"1|1"_s, u"2|1"_s};
    // Called after the commit, so the limit equals the pages that the two rows already take and
    // leaves no page to grow into.
    limitPages();

    QCOMPARE(insertRows(10, 150), -1);
    QCOMPARE(sqlca_->sqlDbCode(), 13);  // SQLITE_FULL
    QCOMPARE(sqlca_->rollback(), 0);
    QCOMPARE(fileRows(), before);

    // A second save straight after the first failure: had the rollback left the connection outside
    // a transaction, the delete of row 2 would be written on its own and show in the file.
    QCOMPARE(deleteAndChange(), -1);
    QCOMPARE(sqlca_->sqlDbCode(), 13);
    QCOMPARE(sqlca_->rollback(), 0);
    QCOMPARE(fileRows(), before);
    // Here the caller commits in spite of the failure. The commit must fail too, so that the rows
    // inserted before the disk was full are not saved as if they were the whole.
    QCOMPARE(insertRows(10, 150), -1);
    QCOMPARE(sqlca_->commit(), -1);
    QCOMPARE(fileRows(), before);

    // With room again, the same connection saves without connecting anew. The file keeps its old
    // rows until the commit.
    limitPages(100000);
    QCOMPARE(insertRows(10, 150), 0);
    QCOMPARE(deleteAndChange(), 0);
    QCOMPARE(fileRows(), before);
    QCOMPARE(sqlca_->commit(), 0);
    const QStringList after = fileRows();
    // Two rows, less the deleted one, plus 150 new ones. Row 1 now has the long text, and row 10
    // follows it directly because row 2 is gone.
    QCOMPARE(after.size(), 151);
    QCOMPARE(after.first(), u"1|5000"_s);
    QCOMPARE(after.at(1), u"10|40"_s);
    QVERIFY(writableByAnother(dbFile_));
}

// A commit that cannot write the file fails with SQLite's I/O error, and SQLite
// has rolled it back itself.
void TstTransaction::saveUnderAnImmutableRegisterIsAllOrNothing() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v char(50))"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 'a'), (2, 'b')"_s, {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    const QStringList before = {u"1|1"_s, u"2|1"_s};
    WriteBlock block(dbFile_);
    // sqlca_ has the file open already, and permissions are checked only on opening. The block
    // must therefore hold for open descriptors as well, or the commit below would succeed.
    if (!block.blocksOpenDescriptors())
        QSKIP("needs the immutable attribute (root or CAP_LINUX_IMMUTABLE, ext4/xfs/btrfs)");

    // The statements succeed because SQLite keeps the changed pages in memory; the file is first
    // written at the commit, and there the save fails.
    QCOMPARE(deleteAndChange(), 0);
    QCOMPARE(sqlca_->commit(), -1);
    QCOMPARE(sqlca_->sqlErrText(), u"[SQLite]disk I/O error"_s);
    QCOMPARE(sqlca_->rollback(), 0);
    // The second save may fail at an insert or at the commit; the test only requires that it does
    // not succeed as a whole. The commit is not tried when an insert has failed.
    QCOMPARE(insertRows(10, 3) == 0 && sqlca_->commit() == 0, false);
    QCOMPARE(sqlca_->rollback(), 0);

    block.release();
    // Neither refused save may have left a trace. The next one then deletes row 2, changes row 1
    // and adds rows 10 to 12.
    QCOMPARE(fileRows(), before);
    QCOMPARE(insertRows(10, 3), 0);
    QCOMPARE(deleteAndChange(), 0);
    QCOMPARE(sqlca_->commit(), 0);
    QCOMPARE(fileRows(), (QStringList{u"1|5000"_s, u"10|40"_s, u"11|40"_s, u"12|40"_s}));
}

// SQLite opens a file it may not write for reading only and keeps the connection
// so; a write refused for that connects again before the next one.
void TstTransaction::registerReadOnlyAtConnectIsWrittenOnceWritable() {
    PELX_FILE_ONLY();
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v char(50))"_s);
    // Closed so that the new connection is the only one, and it is opened only after the file has
    // been blocked.
    sqlca_->disconnect();
    Transaction t;
    WriteBlock block(dbFile_);
    // Blocking new opens is enough here, unlike in the test above, because the connection is made
    // after the block.
    if (!block.blocking()) QSKIP("the file could not be made read-only");
    openFixture(t, false);
    // The second attempt meets the connection made again after the first refusal. The file is
    // still blocked, so it must fail with the same text and not with an error about connecting.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(t.execute(u"INSERT INTO t VALUES (1, 'a')"_s, {}), -1);
        QCOMPARE(t.sqlErrText(), u"[SQLite]attempt to write a readonly database (8)"_s);
        QCOMPARE(t.rollback(), 0);
    }
    block.release();
    // The test does not call connect() after the release: the insert succeeds because the
    // transaction object has opened the file again by itself.
    QCOMPARE(t.execute(u"INSERT INTO t VALUES (1, 'a')"_s, {}), 0);
    QCOMPARE(t.commit(), 0);
    QCOMPARE(fileRows(), QStringList{u"1|1"_s});
}

void TstTransaction::replacedRegisterIsNeitherReadNorWritten_data() {
    QTest::addColumn<bool>("replaced");
    QTest::newRow("deleted") << false;
    QTest::newRow("replaced by a copy") << true;
}

// SQLite would go on reading the deleted file through the descriptor it holds.
void TstTransaction::replacedRegisterIsNeitherReadNorWritten() {
    PELX_FILE_ONLY();
    QFETCH(bool, replaced);
    createTable(u"CREATE TABLE t (k long PRIMARY KEY, v char(50))"_s);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (1, 'a')"_s, {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    // Makes sure that the connection has read the file before it is taken away.
    QCOMPARE(countRows(*sqlca_, u"t"_s), 1);
    const QString copy = env_->filePath(u"copy.db"_s);
    QVERIFY(QFile::copy(dbFile_, copy));
    QVERIFY(QFile::remove(dbFile_));
    // The copy has the same path and the same content as the file that was removed, so neither can
    // reveal the exchange: the connection must notice that it is a different file.
    if (replaced) QVERIFY(QFile::rename(copy, dbFile_));

    const QString reason =
        u"数据库文件已被删除或替换：%1\n请放回该文件后重新启动程序"_s.arg(dbFile_);
    QCOMPARE(countRows(*sqlca_, u"t"_s), -1);
    QCOMPARE(sqlca_->sqlErrText(), reason);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES (2, 'b')"_s, {}), -1);
    QCOMPARE(sqlca_->sqlErrText(), reason);
    // The refused insert left nothing pending, so the commit has nothing to write and answers 0.
    // In the file put in its place row 1 is still the only one.
    QCOMPARE(sqlca_->commit(), 0);
    if (replaced) QCOMPARE(fileRows(), QStringList{u"1|1"_s});
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstTransaction)
#include "tst_transaction.moc"
