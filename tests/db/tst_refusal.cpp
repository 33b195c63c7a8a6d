/*
 * Provokes database failures and checks how refusalOf sorts them and which words the user gets.
 * For SQLite the failures are real: init builds a fresh one-row table, meet brings about one
 * Situation on it, with a LockHolder as the competing program where a lock is needed, and the test
 * compares the resulting Failure. For other drivers the Failure is put together by hand from a
 * SQLSTATE and a native code, so no server is needed.
 */
#include "db/refusal.h"
#include "db/transaction.h"
#include "support/lock_holder.h"
#include "support/test_environment.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::Failure;
using pelx::Refusal;
using pelx::Transaction;
using pelx::ValueType;
using pelx::test::LockHolder;

namespace {

// Expected in front of the driver's text for each Busy row; the other rows expect no words at all.
const QString kBusyWords = u"数据库正被其他程序使用，请稍后再试"_s;

// What the register's connection meets on a real SQLite file.
enum class Situation {
    DuplicatePrimaryKey,
    DuplicateUniqueColumn,
    NullInRequiredColumn,
    WriteAgainstAWriter,
    ReadAgainstAnExclusiveLock,
    CommitAgainstAReader,
    SyntaxError,
};

}  // namespace

// Lets the enum serve as a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Refusal)

class TstRefusal : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void driverFailuresAreRecognised_data();
    void driverFailuresAreRecognised();
    void otherProductsAreRecognisedBySqlState_data();
    void otherProductsAreRecognisedBySqlState();
    void duplicateKeyNamesColumnAndValue();

private:
    // Returns the failure the situation led to. If the statement or commit unexpectedly succeeds,
    // or the lock cannot be had, the Failure says so instead, and the comparison with the driver's
    // text then fails.
    Failure meet(Situation situation);

    std::unique_ptr<pelx::test::TestEnvironment> env_;
    QString dbFile_;
    std::unique_ptr<Transaction> sqlca_;
};

// Runs before every data row, so a row never sees what an earlier one left in the table.
void TstRefusal::init() {
    env_ = std::make_unique<pelx::test::TestEnvironment>();
    dbFile_ = env_->filePath(u"fixture.db"_s);
    QFile file(dbFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    sqlca_ = std::make_unique<Transaction>();
    sqlca_->dbms = u"ODBC"_s;
    // Changes stay pending until commit, which the commit situation depends on.
    sqlca_->autoCommit = false;
    // Shortens the wait for a lock so that the Busy rows fail quickly. The replacement is by exact
    // text: if the connect string no longer holds "Timeout=2000", nothing changes and those rows
    // merely get slower.
    sqlca_->dbParm =
        u"ConnectString='%1'"_s.arg(pelx::test::TestEnvironment::connectString(dbFile_).replace(
            u"Timeout=2000"_s, u"Timeout=100"_s));
    QCOMPARE(sqlca_->connect(), 0);
    // One column for each constraint, so a statement can break one of them and leave the others
    // satisfied.
    QCOMPARE(sqlca_->execute(u"CREATE TABLE t (k char(50) NOT NULL PRIMARY KEY, "
                             u"u char(50) UNIQUE, n char(50) NOT NULL)"_s,
                             {}),
             0);
    QCOMPARE(sqlca_->execute(u"INSERT INTO t VALUES ('LX0001', 'a', 'x')"_s, {}), 0);
    // Also ends this connection's own write transaction. SQLite allows one writer at a time, so a
    // pending insert would keep a LockHolder from getting its lock.
    QCOMPARE(sqlca_->commit(), 0);
}

void TstRefusal::cleanup() {
    // The connection goes before the environment that provided its file.
    sqlca_.reset();
    env_.reset();
}

// The failure as a window sees it: the statement's value, or for a commit the
// transaction object's text and code.
Failure TstRefusal::meet(Situation situation) {
    const auto run = [this](const QString& sql) {
        const pelx::Expected<qint64> done = sqlca_->run(sql, {});
        return done ? Failure{u"statement went through"_s} : done.failure();
    };
    switch (situation) {
        case Situation::DuplicatePrimaryKey:
            // Only k collides with the row from init; 'b' is new in u. The next case turns this
            // round with a new k and the existing 'a'.
            return run(u"INSERT INTO t VALUES ('LX0001', 'b', 'x')"_s);
        case Situation::DuplicateUniqueColumn:
            return run(u"INSERT INTO t VALUES ('LX0002', 'a', 'x')"_s);
        case Situation::NullInRequiredColumn:
            return run(u"INSERT INTO t VALUES ('LX0002', 'b', NULL)"_s);
        case Situation::WriteAgainstAWriter: {
            // Held until the block ends, so the lock is still there while the DELETE runs.
            LockHolder writer(dbFile_, LockHolder::Writing);
            if (!writer.holding()) return Failure{writer.error()};
            return run(u"DELETE FROM t"_s);
        }
        case Situation::ReadAgainstAnExclusiveLock: {
            LockHolder exclusive(dbFile_, LockHolder::Exclusive);
            if (!exclusive.holding()) return Failure{exclusive.error()};
            const auto read = sqlca_->query(u"SELECT k FROM t"_s, {}, {ValueType::Char});
            return read ? Failure{u"statement went through"_s} : read.failure();
        }
        // With a rollback journal SQLite lets a writer prepare changes beside a reader, so the
        // DELETE succeeds and only the commit, which needs the file to itself, is refused.
        case Situation::CommitAgainstAReader: {
            LockHolder reader(dbFile_, LockHolder::Reading);
            if (!reader.holding()) return Failure{reader.error()};
            if (sqlca_->execute(u"DELETE FROM t"_s, {}) != 0) return Failure{sqlca_->sqlErrText()};
            if (sqlca_->commit() == 0) return Failure{u"commit went through"_s};
            // No SQLSTATE is passed here, so this failure has to be recognised as Busy by its text
            // and native code.
            return Failure{sqlca_->sqlErrText(), sqlca_->sqlDbCode()};
        }
        case Situation::SyntaxError:
            return run(u"SELEC"_s);
    }
    // Every case above returns, so only a value outside the enum gets here.
    return {};
}

void TstRefusal::driverFailuresAreRecognised_data() {
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("words");
    QTest::newRow("primary key") << Situation::DuplicatePrimaryKey << Refusal::DuplicateKey
                                 << u"[SQLite]UNIQUE constraint failed: t.k (19)"_s << QString();
    QTest::newRow("unique column") << Situation::DuplicateUniqueColumn << Refusal::DuplicateKey
                                   << u"[SQLite]UNIQUE constraint failed: t.u (19)"_s << QString();
    // Carries the same code 19 as the two duplicate rows but must come out as Other, so the code
    // alone cannot decide.
    QTest::newRow("not null") << Situation::NullInRequiredColumn << Refusal::Other
                              << u"[SQLite]NOT NULL constraint failed: t.n (19)"_s << QString();
    QTest::newRow("write against a writer") << Situation::WriteAgainstAWriter << Refusal::Busy
                                            << u"[SQLite]database is locked (5)"_s << kBusyWords;
    QTest::newRow("read against an exclusive lock")
        << Situation::ReadAgainstAnExclusiveLock << Refusal::Busy
        << u"[SQLite]database is locked (5)"_s << kBusyWords;
    // A commit's text lacks the "(5)" that a failed statement's text ends with.
    QTest::newRow("commit against a reader") << Situation::CommitAgainstAReader << Refusal::Busy
                                             << u"[SQLite]database is locked"_s << kBusyWords;
    QTest::newRow("syntax error") << Situation::SyntaxError << Refusal::Other
                                  << u"[SQLite]near \"SELEC\": syntax error (1)"_s << QString();
}

void TstRefusal::driverFailuresAreRecognised() {
    QFETCH(Situation, situation);
    QFETCH(Refusal, refusal);
    QFETCH(QString, driverText);
    QFETCH(QString, words);
    const Failure failure = meet(situation);
    // Compared first: it proves that the intended failure happened before its classification is
    // judged.
    QCOMPARE(failure.reason, driverText);
    QCOMPARE(pelx::refusalOf(failure), refusal);
    QCOMPARE(pelx::refusalWords(failure), words);
    // With words, the driver's text follows on a new line; without them, as for the syntax error,
    // it stands alone.
    QCOMPARE(pelx::explainFailure(failure),
             words.isEmpty() ? driverText : words + u'\n' + driverText);
}

// No server here: the failures as PostgreSQL's driver reports them.
void TstRefusal::otherProductsAreRecognisedBySqlState_data() {
    QTest::addColumn<QString>("sqlState");
    QTest::addColumn<int>("nativeCode");
    QTest::addColumn<Refusal>("refusal");
    // Native code 7 appears with DuplicateKey, Busy and Other in these rows, so the SQLSTATE has
    // to make the difference.
    QTest::newRow("unique violation") << u"23505"_s << 7 << Refusal::DuplicateKey;
    QTest::newRow("lock not available") << u"55P03"_s << 7 << Refusal::Busy;
    QTest::newRow("not null violation") << u"23502"_s << 7 << Refusal::Other;
    QTest::newRow("cannot connect") << u"08001"_s << 101 << Refusal::Unreachable;
    QTest::newRow("connection lost") << u"08S01"_s << 35 << Refusal::Unreachable;
    QTest::newRow("server shutting down") << u"57P01"_s << 35 << Refusal::Unreachable;
    // Shares its first two characters with 57P01 above but is not Unreachable, so matching on the
    // class "57" would be wrong.
    QTest::newRow("statement timeout") << u"57014"_s << 7 << Refusal::Other;
    // The SQLite driver's "connection already in use" is no server out of reach.
    QTest::newRow("connection name in use") << u"08002"_s << 0 << Refusal::Other;
    // SQLite's codes mean nothing from another driver.
    QTest::newRow("native 5") << u"HY000"_s << 5 << Refusal::Other;
    QTest::newRow("native 19") << u"23000"_s << 19 << Refusal::Other;
}

void TstRefusal::otherProductsAreRecognisedBySqlState() {
    QFETCH(QString, sqlState);
    QFETCH(int, nativeCode);
    QFETCH(Refusal, refusal);
    // The same neutral text for each row, naming neither key nor lock, so the result cannot come
    // from the wording.
    const Failure failure{u"ERROR: refused;\nError while executing the query"_s, nativeCode,
                          sqlState};
    QCOMPARE(pelx::refusalOf(failure), refusal);
}

void TstRefusal::duplicateKeyNamesColumnAndValue() {
    // Needs no failure at all: the sentence is made from the column's label and the value, both
    // put in as given.
    QCOMPARE(pelx::duplicateKeyWords(u"编号"_s, u"LX0001"_s), u"编号“LX0001”已经存在"_s);
}

QTEST_GUILESS_MAIN(TstRefusal)
#include "tst_refusal.moc"
