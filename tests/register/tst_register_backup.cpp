/*
 * Tests backupRegister() and the checks on register files, above all when something interferes:
 * another program saving during the copy, a damaged or foreign file, a folder that refuses writes,
 * a full disk. Each test has its own directory in env_, writes or borrows a register, makes the
 * copy and then inspects the result on disk. Where a second program is needed, a separate SQLite
 * connection plays its part, so that its locks really compete with those of the copy.
 */
#include "register/database_writer.h"
#include "register/register_backup.h"
#include "register/register_check.h"
#include "register_fixture.h"
#include "support/sqlite_reader.h"
#include "support/write_block.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sqlite3.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using pelx::CheckDepth;

namespace {

constexpr int kTimeout = 5000;

// Returns the writer's error text, which callers compare with an empty string. A large number of
// assets makes the file big enough for the copy to take several steps.
QString writeRegister(const QString& file, int assets) {
    pelx::DatabaseOptions options = pelx::test::RegisterFixture::options(false);
    options.assets = assets;
    QString error;
    pelx::writeDatabase(file, options, &error);
    return error;
}

// Another program's saves: `count` transactions, each adding the same new value
// to two code tables, so that a copy of one state holds as many of each.
void writeInLoop(const QString& file, int count, std::atomic<int>& committed) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Waits up to 20 seconds for a lock that the copy holds, instead of failing at once.
    sqlite3_busy_timeout(db, 20000);
    for (int i = 1; i <= count; ++i) {
        // BEGIN IMMEDIATE takes the write lock at the start, so any waiting happens before the
        // first insert and not between the two.
        const QByteArray sql =
            u"BEGIN IMMEDIATE; INSERT INTO 增加方式 VALUES ('w%1'); "
            u"INSERT INTO 减少原因 VALUES ('w%1'); COMMIT;"_s.arg(i)
                .toUtf8();
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            break;
        }
        // Raised only after COMMIT has succeeded, so the counter never runs ahead of what the file
        // holds.
        committed = i;
    }
    sqlite3_close(db);
}

QStringList written(const QString& file, const QString& table, const QString& column) {
    // Sorts by the number after the w, since as text w10 would come before w2. The % in 'w%' is
    // followed by a quote and not a digit, so arg() leaves it as it is.
    return pelx::test::sqliteRows(
        file,
        u"SELECT \"%1\" FROM \"%2\" WHERE \"%1\" LIKE 'w%' ORDER BY CAST(substr(\"%1\", 2) "
        u"AS INTEGER)"_s.arg(column, table));
}

// For 3 this gives w1, w2, w3, so comparing a copy with it reveals a gap as well as a wrong count.
QStringList firstWrites(int count) {
    QStringList values;
    for (int i = 1; i <= count; ++i) values << u"w%1"_s.arg(i);
    return values;
}

// Overwrites pages in the middle of the file, as a failing disk or a copy cut
// short would leave them.
void damage(const QString& file) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Clearing the low 12 bits rounds down to a multiple of 4096: a file of 100000 bytes has its
    // middle at 50000, which becomes 49152. The SQLite header at the start of the file stays
    // intact, so the file still looks like a database.
    const qint64 middle = (f.size() / 2) & ~qint64(4095);
    f.seek(middle);
    f.write(QByteArray(8 * 4096, '\x55'));
}

}  // namespace

class TstRegisterBackup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test and every data row, so no file
    // passes from one to the next.
    void init() { env_ = std::make_unique<pelx::test::TestEnvironment>(); }
    void cleanup() { env_.reset(); }

    void copyTakenWhileAnotherWritesHoldsOneState();
    void saveElsewhereWaitsForTheCopyInProgress();
    void copyCountsEveryTable();
    void failedCheck_data();
    void failedCheck();
    void unwritableFolderLeavesNoFile();
    void fullDiskLeavesNoFile();
    void copyOntoTheRegisterItselfIsRefused();

private:
    std::unique_ptr<pelx::test::TestEnvironment> env_;
};

void TstRegisterBackup::copyTakenWhileAnotherWritesHoldsOneState() {
    const QString file = env_->filePath(u"pelx.db"_s);
    QCOMPARE(writeRegister(file, 20000), QString());
    constexpr int kWrites = 400;
    std::atomic<int> committed = 0;
    // std::thread copies its arguments; std::ref makes the writer update the counter that this
    // test reads.
    std::thread writer(writeInLoop, file, kWrites, std::ref(committed));
    QList<int> seen;
    // Stops early once the writer is done, because a later copy would no longer overlap with any
    // save.
    for (int i = 0; i < 6 && committed < kWrites; ++i) {
        const QString copy = env_->filePath(u"copy%1.db"_s.arg(i));
        const int before = committed;
        const pelx::Expected<pelx::RegisterContents> backup =
            pelx::backupRegister(file, copy, kTimeout);
        const int after = committed;
        QVERIFY2(backup, qPrintable(backup.error()));
        const QStringList added = written(copy, u"增加方式"_s, u"增加方式"_s);
        // Each transaction added its value to both tables, so a difference would mean that the
        // copy caught half of one.
        QCOMPARE(written(copy, u"减少原因"_s, u"减少原因"_s), added);
        QCOMPARE(added, firstWrites(int(added.size())));
        // The copy must hold a state from the time it was taken: with 120 commits counted before
        // and 135 after, anything from 120 to 135 values is accepted.
        QVERIFY2(
            added.size() >= before && added.size() <= after,
            qPrintable(u"%1 in copy, %2..%3 committed"_s.arg(added.size()).arg(before).arg(after)));
        QVERIFY(pelx::checkRegisterFile(copy, kTimeout));
        seen << int(added.size());
    }
    writer.join();
    // The writer leaves its loop on the first error, so the full count shows that the copies never
    // made a save fail.
    QCOMPARE(committed.load(), kWrites);
    QVERIFY2(seen.size() > 1, "the writer finished before a second copy");
}

// Between the copy's steps another program's save cannot commit: the copy holds
// the state it began with; the save goes through once the copy is done.
void TstRegisterBackup::saveElsewhereWaitsForTheCopyInProgress() {
    const QString file = env_->filePath(u"pelx.db"_s);
    QCOMPARE(writeRegister(file, 20000), QString());
    sqlite3* other = nullptr;
    // No busy timeout is set on this connection, so a locked insert returns SQLITE_BUSY at once
    // and does not hold up the copy from inside its own callback.
    sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
    int steps = 0;
    int refused = 0;
    pelx::BackupHooks hooks;
    hooks.progress = [&](int copied, int total) {
        // The report with copied equal to total comes when all pages are over, so it does not
        // count as a point between two steps.
        if (copied == total) return;
        ++steps;
        const QByteArray sql = u"INSERT INTO 增加方式 VALUES ('w%1')"_s.arg(steps).toUtf8();
        if (sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_BUSY)
            ++refused;
    };
    const QString copy = env_->filePath(u"copy.db"_s);
    const pelx::Expected<pelx::RegisterContents> backup =
        pelx::backupRegister(file, copy, kTimeout, hooks);
    QVERIFY2(backup, qPrintable(backup.error()));
    QVERIFY2(steps > 1, "the register fits one step");
    // Every attempt must have been refused; a single one that got through would make the two
    // counts differ.
    QCOMPARE(refused, steps);
    QCOMPARE(written(copy, u"增加方式"_s, u"增加方式"_s), QStringList());
    // The same connection succeeds now, which shows that the lock went away with the end of the
    // copy.
    QCOMPARE(sqlite3_exec(other, "INSERT INTO 增加方式 VALUES ('w1')", nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(written(file, u"增加方式"_s, u"增加方式"_s), QStringList{u"w1"_s});
}

void TstRegisterBackup::copyCountsEveryTable() {
    pelx::test::RegisterFixture fixture;
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const QString copy = env_->filePath(u"copy.db"_s);
    const pelx::Expected<pelx::RegisterContents> backup =
        pelx::backupRegister(fixture.file(), copy, kTimeout);
    QVERIFY2(backup, qPrintable(backup.error()));
    QCOMPARE(backup->bytes, QFileInfo(copy).size());
    // One entry fewer than the fourteen tables that the writer creates.
    QCOMPARE(backup->rows.size(), 13);
    for (const auto& [table, rows] : backup->rows) {
        const QStringList counted =
            pelx::test::sqliteRows(fixture.file(), u"SELECT count(*) FROM \"%1\""_s.arg(table));
        QCOMPARE(QString::number(rows), counted.value(0));
    }
    // The copy is complete, so its part file must be gone.
    QVERIFY(!QFile::exists(pelx::backupPartPath(copy)));
}

// The damaged column is true only for overwritten pages: a file that is no database, a foreign
// database and a missing file fail the check without counting as damaged.
void TstRegisterBackup::failedCheck_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pages overwritten") << u"damaged"_s << true << u"已损坏"_s;
    QTest::newRow("no database") << u"text"_s << false << u"file is not a database"_s;
    QTest::newRow("another database") << u"foreign"_s << false << u"不是固定资产数据库"_s;
    QTest::newRow("no file") << u"missing"_s << false << u"没有数据库文件"_s;
}

// The kind "missing" has no branch below, so its file is never created.
void TstRegisterBackup::failedCheck() {
    QFETCH(QString, kind);
    QFETCH(bool, damaged);
    QFETCH(QString, reason);
    const QString file = env_->filePath(u"pelx.db"_s);
    if (kind == u"damaged"_s) {
        QCOMPARE(writeRegister(file, 3000), QString());
        damage(file);
    } else if (kind == u"text"_s) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20000, 'x'));
    } else if (kind == u"foreign"_s) {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE notes (x)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const pelx::Expected<pelx::RegisterContents> checked = pelx::checkRegisterFile(file, kTimeout);
    QVERIFY(!checked);
    QVERIFY2(checked.error().contains(reason), qPrintable(checked.error()));
    QVERIFY2(checked.error().contains(file), qPrintable(checked.error()));
    QCOMPARE(pelx::isDamaged(checked.failure()), damaged);
    const pelx::Result quick = pelx::checkDatabaseFile(file, CheckDepth::Quick, kTimeout);
    // The quick check accepts the foreign file because it is a sound SQLite database; only
    // checkRegisterFile() asks whether it is a register.
    QCOMPARE(quick.ok(), kind == u"foreign"_s);
    QCOMPARE(pelx::isDamaged(quick.failure()), damaged);
    const QString copy = env_->filePath(u"copy.db"_s);
    // The backup must refuse all four kinds and leave neither a copy nor a part file.
    QVERIFY(!pelx::backupRegister(file, copy, kTimeout));
    QVERIFY(!QFile::exists(copy));
    QVERIFY(!QFile::exists(pelx::backupPartPath(copy)));
}

void TstRegisterBackup::unwritableFolderLeavesNoFile() {
    pelx::test::RegisterFixture fixture;
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const QString folder = env_->filePath(u"backups"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + u"/copy.db"_s;
    pelx::test::WriteBlock block(folder);
    // Without an effective block the copy would simply succeed, so there would be nothing to test.
    if (!block.blocking()) QSKIP("the folder cannot be made unwritable here");
    const pelx::Expected<pelx::RegisterContents> backup =
        pelx::backupRegister(fixture.file(), copy, kTimeout);
    block.release();
    QVERIFY(!backup);
    QVERIFY2(backup.error().startsWith(u"不能写入备份文件 %1："_s.arg(copy)),
             qPrintable(backup.error()));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// A small file system of its own, where the root may mount one.
void TstRegisterBackup::fullDiskLeavesNoFile() {
    const QString file = env_->filePath(u"pelx.db"_s);
    QCOMPARE(writeRegister(file, 20000), QString());
    const QString folder = env_->filePath(u"small"_s);
    QVERIFY(QDir().mkpath(folder));
    QProcess mount;
    // One megabyte is too small for a register with 20000 assets, so the copy runs out of space on
    // the way.
    mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=1m"_s, u"tmpfs"_s, folder});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        QSKIP("no small file system can be mounted here (needs the root's mount)");
    const QString copy = folder + u"/copy.db"_s;
    // An earlier file already stands at the target; the failed backup must leave its contents as
    // they were.
    const QString existing = u"kept"_s;
    {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(existing.toUtf8());
    }
    const pelx::Expected<pelx::RegisterContents> backup =
        pelx::backupRegister(file, copy, kTimeout);
    // The listing and the contents are read before the unmount, since they vanish with the tmpfs.
    // The checks come after it, because a failing one returns from the function and would leave
    // the file system mounted.
    const QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QFile f(copy);
    const QByteArray kept = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // An open file would keep the file system busy and make umount fail.
    f.close();
    QProcess::execute(u"umount"_s, {folder});
    QVERIFY(!backup);
    QVERIFY2(backup.error().startsWith(u"不能写入备份文件 %1："_s.arg(copy)),
             qPrintable(backup.error()));
    QCOMPARE(left, QStringList{u"copy.db"_s});
    QCOMPARE(kept, existing.toUtf8());
}

void TstRegisterBackup::copyOntoTheRegisterItselfIsRefused() {
    pelx::test::RegisterFixture fixture;
    QVERIFY2(fixture.isReady(), qPrintable(fixture.error()));
    const QByteArray before = [&] {
        QFile f(fixture.file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The extra /./ names the same file with a different text, so comparing the two paths as
    // strings would not be enough to refuse it.
    const QString same = fixture.environment().path() + u"/./pelx.db"_s;
    const pelx::Expected<pelx::RegisterContents> backup =
        pelx::backupRegister(fixture.file(), same, kTimeout);
    QCOMPARE(backup.error(), u"备份文件不能是数据库文件本身：%1"_s.arg(same));
    QFile f(fixture.file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The refusal must come before anything is written, so the register keeps every byte.
    QCOMPARE(f.readAll(), before);
}

QTEST_GUILESS_MAIN(TstRegisterBackup)
#include "tst_register_backup.moc"
