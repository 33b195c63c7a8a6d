/*
 * Runs the PELX_DBTOOL executable as a child process and judges it by its exit code, its output
 * and the files it leaves behind. Each test starts in a fresh environment without a pelx.db, so
 * the first run has to create one. runTool() waits for a run and collects its results; the killed
 * run is started by hand because it must not be waited for. storedHash() then opens the register
 * to compare the stored hash with the password that was printed or given. The data-driven tests
 * get their arguments or damage, and the expected message, from the _data function beside them.
 */
#include "register_fixture.h"
#include "support/sqlite_reader.h"
#include "text/password_hash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;
using pelx::Row;
using pelx::ValueType;

namespace {

struct Run {
    // Stays -1 when the tool could not be started, timed out or crashed, so a comparison with 0, 1
    // or 2 fails in all these cases.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(PELX_DBTOOL), arguments);
    Run run;
    // False after 60 seconds and also when the program did not start; the caller then gets -1 and
    // two empty texts.
    if (!tool.waitForFinished(60000)) return run;
    // exitCode() means something only after a normal exit, so a crash is turned into -1 here.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// The password printed on the line of the account with that code.
QString printedPassword(const QString& out, const QString& code) {
    // For the code "admin", the line "Administrator: admin (管理员), password abc" yields "abc". The
    // multiline option lets ^ and $ match at every line of the output. The code goes into the
    // pattern unescaped, so it must hold no regular expression characters. Without a match the
    // result is an empty string.
    const QRegularExpression line(u"^\\w+: %1 \\(.*\\), password (\\S+)$"_s.arg(code),
                                  QRegularExpression::MultilineOption);
    return line.match(out).captured(1);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the password column of one account. The result is empty when the register cannot be
// opened or the select ends with anything but 0, and callers use that to see that an account is
// absent.
QString storedHash(const QString& file, const QString& code) {
    QString error;
    std::unique_ptr<pelx::Transaction> sqlca = pelx::test::connectRegister(file, &error);
    Row row;
    if (!sqlca || sqlca->selectInto(u"SELECT \"密码\" FROM \"用户管理\" WHERE \"编号\" = ?"_s,
                                    {{ValueType::Char, code}}, {ValueType::Char}, row) != 0)
        return {};
    return row.at(0).toString();
}

}  // namespace

class TstDbtoolCommand : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and before each row of a data-driven one, so no row finds
    // files left by the row before it.
    void init() { env_ = std::make_unique<pelx::test::TestEnvironment>(); }
    void cleanup() { env_.reset(); }

    void generatedPasswordsArePrintedAndStoredAsHashes();
    void givenPasswordIsStoredButNotPrinted();
    void generatedRegisterHasEveryKindOfCard();
    void killedRunLeavesOnlyWhatTheNextRunRemoves();
    void refusals_data();
    void refusals();
    void backupIsCheckedCopy();
    void checkOfDamagedOrForeignFileFails_data();
    void checkOfDamagedOrForeignFileFails();

private:
    std::unique_ptr<pelx::test::TestEnvironment> env_;
};

void TstDbtoolCommand::generatedPasswordsArePrintedAndStoredAsHashes() {
    const QString file = env_->filePath(u"pelx.db"_s);
    const Run first = runTool({u"--demo"_s, file});
    QCOMPARE(first.exitCode, 0);
    const QString admin = printedPassword(first.out, u"admin"_s);
    const QString op = printedPassword(first.out, u"czy"_s);
    // The length check also catches a line that was not found, since printedPassword() then
    // returns an empty string.
    QVERIFY2(admin.size() >= 12 && op.size() >= 12, qPrintable(first.out));
    QVERIFY(admin != op);
    // The password may appear once in the output, on its own line and nowhere else.
    QCOMPARE(first.out.count(admin), 1);
    QVERIFY(pelx::verifyPassword(storedHash(file, u"admin"_s), admin));
    QVERIFY(pelx::verifyPassword(storedHash(file, u"czy"_s), op));

    // --force lets the run replace the register that is there. The accounts get newly generated
    // passwords, so the first administrator password must no longer match the stored hash.
    const Run second = runTool({u"--demo"_s, u"--force"_s, file});
    QCOMPARE(second.exitCode, 0);
    QVERIFY(printedPassword(second.out, u"admin"_s) != admin);
    QVERIFY(!pelx::verifyPassword(storedHash(file, u"admin"_s), admin));
}

void TstDbtoolCommand::givenPasswordIsStoredButNotPrinted() {
    const QString file = env_->filePath(u"pelx.db"_s);
    // The spaces are deliberate: QProcess hands over each list entry as one argument, with no
    // shell to split it.
    const QString password = u"Correct horse 9"_s;
    const Run run = runTool({u"--admin-password"_s, password, file});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.out.contains(password) && !run.err.contains(password), qPrintable(run.out));
    QVERIFY(run.out.contains(u"admin"_s));
    QVERIFY(pelx::verifyPassword(storedHash(file, u"admin"_s), password));
    // Without --demo there is no second account, so the lookup of czy comes back empty.
    QCOMPARE(storedHash(file, u"czy"_s), QString());
}

// The generated cards cover the code tables and carry consistent stored figures.
void TstDbtoolCommand::generatedRegisterHasEveryKindOfCard() {
    const QString file = env_->filePath(u"pelx.db"_s);
    QCOMPARE(runTool({u"--assets"_s, u"500"_s, u"--admin-password"_s, u"x"_s, file}).exitCode, 0);
    QString error;
    std::unique_ptr<pelx::Transaction> sqlca = pelx::test::connectRegister(file, &error);
    QVERIFY2(sqlca, qPrintable(error));
    const auto count = [&sqlca](const QString& sql) {
        Row row;
        sqlca->selectInto(sql, {}, {ValueType::Long}, row);
        return row.value(0).toInt();
    };
    QCOMPARE(count(u"SELECT count(*) FROM 固定资产"_s), 500);
    // As many distinct codes as rows means that no code was given out twice.
    QCOMPARE(count(u"SELECT count(DISTINCT 固定资产编号) FROM 固定资产"_s), 500);
    QCOMPARE(count(u"SELECT count(DISTINCT 折旧方法) FROM 固定资产"_s), 3);
    QCOMPARE(count(u"SELECT count(DISTINCT 类别编号) FROM 固定资产"_s), 6);
    QCOMPARE(count(u"SELECT count(DISTINCT 部门名称) FROM 固定资产"_s), 7);
    QCOMPARE(count(u"SELECT count(DISTINCT 折旧费用类别) FROM 固定资产"_s), 4);
    QCOMPARE(count(u"SELECT count(*) FROM 固定资产 WHERE 类别编号 NOT IN (SELECT 类别编号 FROM "
                   "类别编号) OR 折旧方法 NOT IN (SELECT 折旧方法 FROM 折旧方法)"_s),
             0);
    // Months charged plus months left must equal the life in months: 5 years are 60 months, so 12
    // charged and 48 left agree. Accumulated depreciation may reach the original value but not
    // exceed it, and that value must be positive.
    QCOMPARE(count(u"SELECT count(*) FROM 固定资产 WHERE 已计提月数 + 尚可使用月数 <> 使用年限 * "
                   "12 OR 已掉累计折旧额 > 原值 OR 原值 <= 0"_s),
             0);
}

void TstDbtoolCommand::killedRunLeavesOnlyWhatTheNextRunRemoves() {
    const QString file = env_->filePath(u"pelx.db"_s);
    const QString part = env_->filePath(u".pelx.db.part"_s);
    QProcess tool;
    // 300000 cards keep the tool busy long enough to be killed while it is still writing.
    tool.start(QStringLiteral(PELX_DBTOOL), {u"--assets"_s, u"300000"_s, file});
    // A missing file has size 0 too, so this waits until the part file exists and holds data.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(part).size() > 0, 20000);
    tool.kill();
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
    // The part file's name starts with a dot, so without Hidden the listing would leave it out.
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
    // Nothing stands under the final name yet: an interrupted run cannot be mistaken for a
    // finished register.
    QCOMPARE(QDir(env_->path()).entryList(files), QStringList{u".pelx.db.part"_s});

    // No --force is needed, because the killed run left no pelx.db. The leftover part file must be
    // gone afterwards.
    const Run again = runTool({file});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(QDir(env_->path()).entryList(files), QStringList{u"pelx.db"_s});
}

// In these rows exit code 2 goes with arguments that are wrong in themselves, and 1 with a target
// that is already there or a password that is too long.
void TstDbtoolCommand::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("existing file") << QStringList{} << true << 1 << u"already exists"_s;
    QTest::newRow("operator password without demo")
        << QStringList{u"--operator-password"_s, u"x"_s} << false << 2 << u"needs --demo"_s;
    QTest::newRow("no asset count")
        << QStringList{u"--assets"_s, u"0"_s} << false << 2 << u"--assets takes a count"_s;
    QTest::newRow("asset count not a number")
        << QStringList{u"--assets"_s, u"many"_s} << false << 2 << u"--assets takes a count"_s;
    QTest::newRow("unknown option") << QStringList{u"--demos"_s} << false << 2 << u"demos"_s;
    QTest::newRow("over-long password")
        << QStringList{u"--admin-password"_s, QString(51, u'a')} << false << 1
        << u"pelx-dbtool: the administrator password is longer than the login takes"_s;
    QTest::newRow("check with a new register's option")
        << QStringList{u"--check"_s, u"--demo"_s} << false << 2
        << u"does not go with --backup or --check"_s;
    // "--link" is a mark for refusals(), not an option of the tool. "existing" is false because
    // QFile::exists() follows the link and finds no target, yet the tool must still refuse the
    // name.
    QTest::newRow("dangling link") << QStringList{u"--link"_s} << false << 1 << u"already exists"_s;
}

void TstDbtoolCommand::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, existing);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString file = env_->filePath(u"pelx.db"_s);
    // Takes the mark out before the tool sees it and puts a symbolic link to a missing file where
    // the register would go.
    if (arguments.removeAll(u"--link"_s) > 0) QVERIFY(QFile::link(env_->filePath(u"gone"_s), file));
    QByteArray before;
    if (existing) {
        QCOMPARE(runTool({file}).exitCode, 0);
        before = contents(file);
    }
    const Run run = runTool(arguments << file);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refused run must neither create the register nor change one that was there, byte for byte,
    // nor leave a part file.
    QCOMPARE(QFile::exists(file), existing);
    if (existing) QCOMPARE(contents(file), before);
    QVERIFY(!QFile::exists(env_->filePath(u".pelx.db.part"_s)));
}

// A nightly job: a copy of the register, checked, then the copy checked again.
void TstDbtoolCommand::backupIsCheckedCopy() {
    const QString file = env_->filePath(u"pelx.db"_s);
    const QString copy = env_->filePath(u"night.db"_s);
    QCOMPARE(runTool({u"--demo"_s, file}).exitCode, 0);
    const Run backup = runTool({u"--backup"_s, copy, file});
    QCOMPARE(backup.exitCode, 0);
    // The size is read from the copy on disk, and both the backup and the later check must report
    // that same number.
    const QString bytes = QString::number(QFileInfo(copy).size());
    QVERIFY2(
        backup.out.startsWith(u"Backed up %1 to %2: %3 bytes, 类别编号 "_s.arg(file, copy, bytes)),
        qPrintable(backup.out));
    QCOMPARE(pelx::test::sqliteRows(copy, u"SELECT 固定资产编号 FROM 固定资产 ORDER BY 1"_s),
             pelx::test::sqliteRows(file, u"SELECT 固定资产编号 FROM 固定资产 ORDER BY 1"_s));
    const Run check = runTool({u"--check"_s, copy});
    QCOMPARE(check.exitCode, 0);
    QVERIFY2(check.out.startsWith(u"OK %1: %2 bytes"_s.arg(copy, bytes)), qPrintable(check.out));
}

void TstDbtoolCommand::checkOfDamagedOrForeignFileFails_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("pages overwritten") << QByteArray(8 * 4096, '\x55') << u"已损坏"_s;
    // An empty array tells the test to cut the file to zero length instead of overwriting part of
    // it.
    QTest::newRow("empty database") << QByteArray() << u"不是固定资产数据库"_s;
}

void TstDbtoolCommand::checkOfDamagedOrForeignFileFails() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString file = env_->filePath(u"pelx.db"_s);
    QCOMPARE(runTool({u"--assets"_s, u"3000"_s, file}).exitCode, 0);
    {
        // The inner block closes the file at its end, so the damage is written out before the tool
        // reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (bytes.isEmpty()) {
            f.resize(0);
        } else {
            // Clearing the low twelve bits rounds the middle of the file down to a multiple of
            // 4096: for 1000000 bytes, 500000 becomes 499712. The damage so starts on a 4096-byte
            // boundary and spares the SQLite header at the front.
            f.seek((f.size() / 2) & ~qint64(4095));
            f.write(bytes);
        }
    }
    const Run check = runTool({u"--check"_s, file});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.err.startsWith(u"pelx-dbtool: "_s) && check.err.contains(message),
             qPrintable(check.err));
    const QString copy = env_->filePath(u"night.db"_s);
    // A backup of the same file must fail as well and leave no copy that could pass for a good
    // one.
    QCOMPARE(runTool({u"--backup"_s, copy, file}).exitCode, 1);
    QVERIFY(!QFile::exists(copy));
}

QTEST_GUILESS_MAIN(TstDbtoolCommand)
#include "tst_dbtool_command.moc"
