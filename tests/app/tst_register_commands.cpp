/*
 * Drives the backup and restore entries of the main menu through the program's own windows, with a
 * new run directory and a fresh login for each test. A test first sets up the answers, a file
 * choice through answerDialog and replies through run->messages(), and then triggers the entry,
 * because the file dialog is modal and holds up the trigger until it closes. Results are judged by
 * the message texts, by table rows read straight from the SQLite files and by the raw bytes of the
 * database file.
 */
#include "app/login_window.h"
#include "dataview/widgets/data_view_control.h"
#include "db/transaction.h"
#include "frame/main_frame.h"
#include "frame/main_menu.h"
#include "register/sqlite_file.h"
#include "run_directory.h"
#include "support/sqlite_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The rows of every table, as another program reads them.
QStringList everyRow(const QString& file) {
    QStringList rows;
    // The table name goes in ahead of its rows, so equal rows in different tables cannot be
    // mistaken for each other. Sorting by the first column keeps the result independent of the
    // order in which rows are stored.
    for (const QString& table :
         {u"类别编号"_s, u"增加方式"_s, u"用户管理"_s, u"固定资产"_s, u"资产流向"_s, u"借还记录"_s})
        rows << table << test::sqliteRows(file, u"SELECT * FROM \"%1\" ORDER BY 1"_s.arg(table));
    return rows;
}

// Builds the row count text expected inside the backup and restore messages: table name, blank,
// count, joined by a full-width comma. The messages are compared whole, so the order of the tables
// here has to match the program's.
QString rowCounts(const QString& file) {
    QStringList counts;
    for (const QString& table :
         {u"类别编号"_s, u"类别名称"_s, u"部门名称"_s, u"增加方式"_s, u"使用状态"_s, u"折旧方法"_s,
          u"减少原因"_s, u"折旧费类别"_s, u"用户管理"_s, u"员工信息"_s, u"固定资产"_s,
          u"资产流向"_s, u"借还记录"_s})
        counts << table + u' ' +
                      test::sqliteRows(file, u"SELECT count(*) FROM \"%1\""_s.arg(table)).value(0);
    return counts.join(u"，"_s);
}

// The next file dialog is answered: `answer` looks at it and may choose a file.
void answerDialog(std::function<void(QFileDialog&)> answer) {
    // The timer fires only when an event loop runs, normally that of the dialog the command opens,
    // so this has to be called before the command. The lambda holds a copy of `answer` because
    // this function has returned by then; locals which `answer` itself captures by reference must
    // still be alive.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer(*dialog);
        // An answer that chose nothing leaves the dialog open; rejecting it lets the menu command
        // return instead of blocking the test.
        if (dialog->isVisible()) dialog->reject();
    });
}

void choose(const QString& file) {
    answerDialog([file](QFileDialog& dialog) {
        dialog.selectFile(file);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // through the base still runs the file dialog's version.
        static_cast<QDialog&>(dialog).accept();
    });
}

}  // namespace

class RegisterCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupProposesATimedNameAndSaysWhatItHolds();
    void restoreBringsTheBackedUpStateBack();
    void restoreOfAnUnusableFileChangesNothing_data();
    void restoreOfAnUnusableFileChangesNothing();
    void restoreNotConfirmedChangesNothing();
    void restoreRefusedWhileAWindowKeepsItsChanges();

private:
    void logIn();
    MainFrame* frame() const;
    // Triggers a menu entry and needs an open frame. It hides the free function of the same name,
    // so file choices are written ::pelx::choose.
    void choose(const QString& item) { frame()->menu()->entry(item)->trigger(); }
    QString backUp(const QString& name);

    std::unique_ptr<test::RunDirectory> run;
};

void RegisterCommandsTest::init() {
    run = std::make_unique<test::RunDirectory>(true);
    logIn();
}

void RegisterCommandsTest::cleanup() {
    run.reset();
}

void RegisterCommandsTest::logIn() {
    if (!run->app().open()) qFatal("startup failed: %s", qPrintable(run->messages().lastText()));
    QWidget* login = test::openWindow(u"w_login"_s);
    auto* form = login->findChild<DataViewControl*>(u"dw_1"_s);
    form->setitem(1, u"name"_s, u"admin"_s);
    form->setitem(1, u"pwd"_s, test::RunDirectory::adminPassword);
    QTest::mouseClick(login->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
    // Objects passed to deleteLater() live until this event is delivered; delivering it now clears
    // them away before windows are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!frame()) qFatal("no frame after the login: %s", qPrintable(run->messages().lastText()));
    run->messages().clear();
}

// Null when no w_main is open, which the tests use as the sign that nobody is logged in.
MainFrame* RegisterCommandsTest::frame() const {
    return qobject_cast<MainFrame*>(test::openWindow(u"w_main"_s));
}

// Runs the backup command with `name` taken relative to the run directory and returns the full
// path. The messages it causes stay in the list, so callers that count messages clear them
// afterwards.
QString RegisterCommandsTest::backUp(const QString& name) {
    const QString file = run->env().filePath(name);
    ::pelx::choose(file);
    choose(u"m_备份数据库"_s);
    return file;
}

void RegisterCommandsTest::backupProposesATimedNameAndSaysWhatItHolds() {
    QString proposedFolder;
    QString proposedName;
    answerDialog([&](QFileDialog& dialog) {
        proposedFolder = dialog.directory().absolutePath();
        proposedName = dialog.selectedFiles().value(0);
    });
    choose(u"m_备份数据库"_s);
    QCOMPARE(proposedFolder, QDir::homePath());
    // The time is unknown to the test, so only the shape is checked, as in
    // /pelx_2024-01-31_093005.db.
    QVERIFY2(QRegularExpression(u"/pelx_\\d{4}-\\d\\d-\\d\\d_\\d{6}\\.db$"_s)
                 .match(proposedName)
                 .hasMatch(),
             qPrintable(proposedName));
    // The first dialog was rejected without a choice, and a cancelled backup must stay silent.
    QCOMPARE(run->messages().texts(), QStringList());

    QVERIFY(QDir().mkpath(run->env().filePath(u"备份"_s)));
    const QString copy = backUp(u"备份/first.db"_s);
    QCOMPARE(run->messages().texts(),
             QStringList{u"备份完成\n文件：%1\n大小：%2 字节\n行数：%3"_s.arg(
                 copy, QString::number(QFileInfo(copy).size()), rowCounts(run->databaseFile()))});
    QCOMPARE(everyRow(copy), everyRow(run->databaseFile()));
    QCOMPARE(test::sqliteRows(copy, u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});

    // After a backup into 备份 the next dialog has to start there, no longer in the home directory.
    answerDialog([&](QFileDialog& dialog) { proposedFolder = dialog.directory().absolutePath(); });
    choose(u"m_备份数据库"_s);
    QCOMPARE(proposedFolder, run->env().filePath(u"备份"_s));
}

void RegisterCommandsTest::restoreBringsTheBackedUpStateBack() {
    const QString copy = backUp(u"state.db"_s);
    const QStringList backedUp = everyRow(run->databaseFile());
    QVERIFY(run->execute(u"INSERT INTO 增加方式 VALUES ('后来的')"_s));
    const QStringList later = everyRow(run->databaseFile());
    // Without a visible difference between the two states, the checks after the restore would
    // prove nothing.
    QVERIFY(later != backedUp);
    run->messages().clear();
    run->messages().answer({1});
    ::pelx::choose(copy);
    choose(u"m_恢复数据库"_s);
    // Lets the closed frame really go, so that frame() below does not find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QStringList texts = run->messages().texts();
    QCOMPARE(texts.size(), 2);
    // The kept file's name carries a time, such as pelx.db.before-restore-20240131-093005. It is
    // taken from the question and reused in the closing message, which proves that both name the
    // same file.
    const QRegularExpression kept(
        u"当前数据库保留为 (\\S+/pelx\\.db\\.before-restore-\\d{8}-\\d{6})，"_s);
    const QString keptFile = kept.match(texts.at(0)).captured(1);
    QVERIFY2(!keptFile.isEmpty(), qPrintable(texts.at(0)));
    QCOMPARE(
        texts.at(0),
        u"用备份 %1 恢复数据库吗？\n行数：%2\n当前数据库保留为 %3，所有窗口将关闭，然后重新登录。"_s
            .arg(copy, rowCounts(copy), keptFile));
    QCOMPARE(texts.at(1),
             u"数据库已恢复：%1\n原来的数据库保留为 %2\n请重新登录。"_s.arg(copy, keptFile));
    // The restored database lacks the row added after the backup, while the kept file still has
    // it.
    QCOMPARE(everyRow(run->databaseFile()), backedUp);
    QCOMPARE(everyRow(keptFile), later);
    QVERIFY(!frame());
    QVERIFY(test::openWindow(u"w_login"_s));
    QVERIFY(run->app().globals().sqlca->isConnected());
    QVERIFY(!QFile::exists(run->env().filePath(u".pelx.db.restoring"_s)));
}

void RegisterCommandsTest::restoreOfAnUnusableFileChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged") << u"damaged"_s << u"已损坏"_s;
    QTest::newRow("another database") << u"foreign"_s << u"不是固定资产数据库"_s;
}

void RegisterCommandsTest::restoreOfAnUnusableFileChangesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString copy = backUp(u"bad.db"_s);
    if (kind == u"damaged"_s) {
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Rounds the middle of the file down to a multiple of 4096: a size of 100000 gives 50000,
        // then 49152. Eight blocks from there are overwritten, and the beginning of the file stays
        // as it was.
        f.seek((f.size() / 2) & ~qint64(4095));
        f.write(QByteArray(8 * 4096, '\x55'));
    } else {
        // The copy is removed first so that the new file holds nothing but the table notes: sound
        // SQLite, but no register.
        QVERIFY(QFile::remove(copy));
        SqliteFile db;
        QVERIFY(db.open(copy) && db.execute(u"CREATE TABLE notes (x)"_s));
    }
    const QByteArray before = contentsOf(run->databaseFile());
    run->messages().clear();
    run->messages().answer({1});
    ::pelx::choose(copy);
    choose(u"m_恢复数据库"_s);
    const QStringList texts = run->messages().texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.at(0).startsWith(u"数据库没有恢复："_s) && texts.at(0).contains(reason),
             qPrintable(texts.at(0)));
    QCOMPARE(contentsOf(run->databaseFile()), before);
    QVERIFY(frame());
    // Neither a kept copy nor a temporary file may remain beside the database. QDir::Hidden is
    // needed for names starting with a dot to be listed.
    QCOMPARE(
        QDir(run->env().path()).entryList({u"pelx.db*"_s, u".pelx*"_s}, QDir::Files | QDir::Hidden),
        QStringList{u"pelx.db"_s});
}

void RegisterCommandsTest::restoreNotConfirmedChangesNothing() {
    const QString copy = backUp(u"state.db"_s);
    QVERIFY(run->execute(u"INSERT INTO 增加方式 VALUES ('后来的')"_s));
    const QByteArray before = contentsOf(run->databaseFile());
    run->messages().clear();
    // Reply 2 declines the question that reply 1 confirms in the other tests.
    run->messages().answer({2});
    ::pelx::choose(copy);
    choose(u"m_恢复数据库"_s);
    QCOMPARE(run->messages().texts().size(), 1);
    QCOMPARE(contentsOf(run->databaseFile()), before);
    QVERIFY(frame());
}

// A window with changes not saved is asked to close; kept open, it stops the restore.
void RegisterCommandsTest::restoreRefusedWhileAWindowKeepsItsChanges() {
    const QString copy = backUp(u"state.db"_s);
    choose(u"m_增加方式"_s);
    QWidget* sheet = test::openWindow(u"w_main"_s)->findChild<QWidget*>(u"w_zjfs"_s);
    QVERIFY(sheet);
    auto* dw_1 = sheet->findChild<DataViewControl*>(u"dw_1"_s);
    QTRY_COMPARE(dw_1->rowcount(), 7);  // the window's own retrieval, in the background
    const int row = dw_1->insertrow(0);
    QCOMPARE(dw_1->setitem(row, u"增加方式"_s, u"未保存的"_s), 1);
    const QByteArray before = contentsOf(run->databaseFile());
    run->messages().clear();
    // The replies are used in order: 1 confirms the restore, 2 keeps the changed window open. The
    // refusal is then the third message.
    run->messages().answer({1, 2});
    ::pelx::choose(copy);
    choose(u"m_恢复数据库"_s);
    const QStringList texts = run->messages().texts();
    QVERIFY2(texts.size() == 3, qPrintable(texts.join(u" | "_s)));
    QCOMPARE(texts.at(2), u"还有窗口没有关闭，数据库没有恢复。"_s);
    QCOMPARE(contentsOf(run->databaseFile()), before);
    QVERIFY(frame());
    QVERIFY(frame()->findChild<QWidget*>(u"w_zjfs"_s));
    QCOMPARE(
        QDir(run->env().path()).entryList({u"pelx.db*"_s, u".pelx*"_s}, QDir::Files | QDir::Hidden),
        QStringList{u"pelx.db"_s});
}

}  // namespace pelx

QTEST_MAIN(pelx::RegisterCommandsTest)
#include "tst_register_commands.moc"
