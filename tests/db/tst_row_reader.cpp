// The row reader's values at the edges of its bound arrays: text longer than a
// value's first room (cut by the driver, in the middle of a character too), in
// the first block and in a later one, NULLs beside it, and dates in every form a
// register file may hold. Runs on a SQLite file and, as tst_row_reader_postgresql,
// on the test server.
#include "db/transaction.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QDate>
#include <QFile>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using pelx::Decimal;
using pelx::Row;
using pelx::Transaction;
using pelx::ValueType;
using pelx::test::ServerDatabase;
using pelx::test::TestEnvironment;

namespace {

constexpr int kRows = 600;  // two full blocks of 256 rows and a part one

const QList<ValueType> kColumns = {ValueType::Long, ValueType::Char, ValueType::Decimal,
                                   ValueType::Date};

QVariant cents(qint64 value) {
    return QVariant::fromValue(Decimal{value});
}

// Row i of the table: every third value NULL, in a different column each time.
Row plainRow(int i) {
    return {i, i % 3 == 0 ? QVariant() : QVariant(u"资产%1"_s.arg(i)),
            i % 3 == 1 ? QVariant() : cents(i * 101 - 5000),
            i % 3 == 2 ? QVariant() : QVariant(QDate(2020, 1, 1).addDays(i))};
}

}  // namespace

class TstRowReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void longTextIsReadWhole_data();
    void longTextIsReadWhole();
    void datesReadAsTheDriverReadsThem_data();
    void datesReadAsTheDriverReadsThem();

private:
    void fillTable(int longAt, const QString& longText);
    QList<Row> readAll();

    std::unique_ptr<TestEnvironment> env_;
    std::optional<ServerDatabase> server_;
    QString file_;
    std::unique_ptr<Transaction> sqlca_;
};

void TstRowReader::initTestCase() {
    PELX_SKIP_WITHOUT_SERVER();
}

void TstRowReader::init() {
    env_ = std::make_unique<TestEnvironment>();
    sqlca_ = std::make_unique<Transaction>();
    sqlca_->autoCommit = false;
    if (pelx::test::onServer()) {
        server_.emplace();
        QVERIFY2(server_->problem().isEmpty(), qPrintable(server_->problem()));
        sqlca_->dbParm = u"ConnectString='%1'"_s.arg(server_->connectString());
    } else {
        file_ = env_->filePath(u"fixture.db"_s);
        QFile file(file_);
        QVERIFY(file.open(QIODevice::WriteOnly));  // SQLite takes an empty file as a database
        file.close();
        sqlca_->dbParm = u"ConnectString='%1'"_s.arg(TestEnvironment::connectString(file_));
    }
    QCOMPARE(sqlca_->connect(), 0);
    QCOMPARE(sqlca_->execute(u"CREATE TABLE t (k integer PRIMARY KEY, c varchar(255), "
                             u"d numeric(14,2), dt date)"_s,
                             {}),
             0);
    QCOMPARE(sqlca_->commit(), 0);
}

void TstRowReader::cleanup() {
    sqlca_.reset();
    server_.reset();
    env_.reset();
}

// Written through bound parameters, as a save writes them.
void TstRowReader::fillTable(int longAt, const QString& longText) {
    for (int i = 0; i < kRows; ++i) {
        Row row = plainRow(i);
        if (i == longAt) row[1] = longText;
        QCOMPARE(
            sqlca_->execute(u"INSERT INTO t VALUES (?, ?, ?, ?)"_s, {{ValueType::Long, row[0]},
                                                                     {ValueType::Char, row[1]},
                                                                     {ValueType::Decimal, row[2]},
                                                                     {ValueType::Date, row[3]}}),
            0);
    }
    QCOMPARE(sqlca_->commit(), 0);
}

QList<Row> TstRowReader::readAll() {
    QList<Row> rows;
    if (sqlca_->select(u"SELECT k, c, d, dt FROM t ORDER BY k"_s, {}, kColumns, rows) != 0)
        qWarning("select: %s", qPrintable(sqlca_->sqlErrText()));
    return rows;
}

void TstRowReader::longTextIsReadWhole_data() {
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("text");
    const QString ascii62 = QString(u"x"_s).repeated(62);
    QTest::newRow("63 bytes, the room less its zero") << 5 << ascii62 + u"y"_s;
    QTest::newRow("64 bytes") << 5 << ascii62 + u"yz"_s;
    QTest::newRow("a character across the room's end") << 5 << ascii62 + u"资"_s;
    QTest::newRow("21 characters of 3 bytes") << 7 << QString(u"折"_s).repeated(21);
    QTest::newRow("22 characters of 3 bytes") << 7 << QString(u"折"_s).repeated(22);
    QTest::newRow("four-byte characters") << 8 << QString(u"𠀀"_s).repeated(17);
    QTest::newRow("in the first row") << 0 << QString(u"原值"_s).repeated(40);
    QTest::newRow("last row of the first block") << 255 << QString(u"a"_s).repeated(200);
    QTest::newRow("first row of the second block") << 256 << QString(u"累计折旧"_s).repeated(30);
    QTest::newRow("last row") << kRows - 1 << QString(u"b"_s).repeated(255);
    QTest::newRow("beside NULLs") << 3 << QString(u"净值"_s).repeated(50);
}

void TstRowReader::longTextIsReadWhole() {
    QFETCH(int, at);
    QFETCH(QString, text);
    fillTable(at, text);
    const QList<Row> rows = readAll();
    QCOMPARE(rows.size(), kRows);
    QCOMPARE(sqlca_->sqlNRows(), kRows);
    for (int i = 0; i < kRows; ++i) {
        Row expected = plainRow(i);
        if (i == at) expected[1] = text;
        QCOMPARE(rows[i], expected);
        QCOMPARE(rows[i][1].isNull(), !expected[1].isValid());
    }
}

void TstRowReader::datesReadAsTheDriverReadsThem_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("read");
    QTest::newRow("plain") << u"'2024-02-29'"_s << QVariant(QDate(2024, 2, 29));
    QTest::newRow("first year") << u"'0001-01-01'"_s << QVariant(QDate(1, 1, 1));
    QTest::newRow("NULL") << u"NULL"_s << QVariant();
    if (pelx::test::onServer()) return;  // a server's date column holds dates only
    QTest::newRow("with a time") << u"'2024-02-03 10:30:00'"_s << QVariant(QDate(2024, 2, 3));
    QTest::newRow("without dashes") << u"'20240203'"_s << QVariant();
    QTest::newRow("short parts") << u"'2024-2-3'"_s << QVariant(QDate(2024, 2, 3));
    QTest::newRow("no such day") << u"'2023-02-29'"_s << QVariant();
    QTest::newRow("empty") << u"''"_s << QVariant();
}

// The stored form sits in a block of plain dates, after a block of them.
void TstRowReader::datesReadAsTheDriverReadsThem() {
    QFETCH(QString, stored);
    QFETCH(QVariant, read);
    fillTable(-1, {});
    QCOMPARE(sqlca_->execute(u"UPDATE t SET dt = %1 WHERE k = 300"_s.arg(stored), {}), 0);
    QCOMPARE(sqlca_->commit(), 0);
    const QList<Row> rows = readAll();
    QCOMPARE(rows.size(), kRows);
    for (int i = 0; i < kRows; ++i) {
        Row expected = plainRow(i);
        if (i == 300) expected[3] = read;
        QCOMPARE(rows[i], expected);
    }
}

QTEST_GUILESS_MAIN(TstRowReader)
#include "tst_row_reader.moc"
