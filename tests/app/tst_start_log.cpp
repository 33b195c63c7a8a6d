/*
 * Runs the program through failed and successful starts and then reads the log file it left in the
 * test's own directory. Each test makes a RunDirectory, opens the program there and judges the
 * bytes on disk. The login is typed through real key and mouse events, so the password takes the
 * same path as a user's.
 */
#include "app/start_log.h"
#include "dataview/widgets/data_view_control.h"
#include "run_directory.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

using Choice = FirstStartQuestions::Choice;

QString logFile(test::TestEnvironment& env) {
    return env.filePath(u"state/pelx/pelx.log"_s);
}

// A missing log reads as empty, so a check that text is absent would pass on it; pair such a check
// with one for text that must be there.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void typeLogin(const QString& code, const QString& password) {
    QWidget* login = test::openWindow(u"w_login"_s);
    auto* form = login->findChild<DataViewControl*>(u"dw_1"_s);
    login->activateWindow();
    // Without an active window focusWidget() is null and the keys below would have no target.
    if (!QTest::qWaitForWindowActive(login)) qFatal("the login window is not active");
    form->setitem(1, u"name"_s, code);
    // Clears what an earlier attempt left, so the typed keys are the whole password.
    form->setitem(1, u"pwd"_s, QString());
    form->setcolumn(u"pwd"_s);
    form->setfocus();
    QTest::keyClicks(QApplication::focusWidget(), password);
    QTest::mouseClick(login->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
}

}  // namespace

class StartLogTest : public QObject {
    Q_OBJECT
private slots:
    void failedStartIsLogged();
    void noPasswordIsEverLogged();
    void fullLogMovesAside();
};

void StartLogTest::failedStartIsLogged() {
    test::RunDirectory run(false);
    QVERIFY(!run.app().open());
    const QString log = QString::fromUtf8(contentsOf(logFile(run.env())));
    QVERIFY2(log.contains(u"pelx " PELX_VERSION " 启动，运行目录 %1\n"_s.arg(run.env().path())),
             qPrintable(log));
    QVERIFY2(log.contains(u"提示："_s + run.messages().lastText().section(u'\n', 0, 0)),
             qPrintable(log));
    QVERIFY(run.messages().lastText().startsWith(u"数据库不存在或连接失败"_s));
}

// The passwords of the accounts, typed right or wrong, and of the database go
// nowhere near the log, even where a message reports their setting.
void StartLogTest::noPasswordIsEverLogged() {
    const QString wrong = u"Falsch-Pass8"_s;
    // The line break makes the second start fail on this setting, which brings up the message that
    // reports it.
    const QString database = u"Db-Secret9\r\nx"_s;
    {
        test::RunDirectory run(true);
        QVERIFY(run.app().open());
        typeLogin(u"admin"_s, wrong);
        typeLogin(u"admin"_s, test::RunDirectory::adminPassword);
        QVERIFY(test::openWindow(u"w_main"_s));
        QSettings(run.env().filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat)
            .setValue(u"database/password"_s, database);
        QApplication::closeAllWindows();
        // The first program must be gone before the next is created; both write to the same log,
        // which is read once for both.
        run.app().destroy();
        run.app().create(std::make_unique<test::ScriptedMessageBoxes>());
        QVERIFY(!run.app().open());
        const QString log = QString::fromUtf8(contentsOf(logFile(run.env())));
        QVERIFY2(log.contains(u"密码不正确"_s), qPrintable(log));
        QVERIFY2(log.contains(u"密码不显示"_s), qPrintable(log));
        // left(10) keeps "Db-Secret9", the part before the line break, so the search works however
        // the break is written.
        for (const QString& secret : {test::RunDirectory::adminPassword, wrong, database.left(10)})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }
}

void StartLogTest::fullLogMovesAside() {
    test::RunDirectory run(false);
    const QString path = logFile(run.env());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // Exactly kMaxLogBytes long: a log that has just reached the limit must already move.
    const QByteArray old = QByteArray(kMaxLogBytes, 'o');
    QFile full(path);
    QVERIFY(full.open(QIODevice::WriteOnly));
    full.write(old);
    full.close();
    QFile older(path + u".1"_s);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("oldest");
    older.close();
    QVERIFY(!run.app().open());
    // The full log replaces "oldest": one old log is kept, and no .2 appears.
    QCOMPARE(contentsOf(path + u".1"_s), old);
    const QByteArray now = contentsOf(path);
    QVERIFY(now.size() < 4096);
    QVERIFY(now.contains("数据库不存在或连接失败"));
    QVERIFY(!QFile::exists(path + u".2"_s));
}

}  // namespace pelx

QTEST_MAIN(pelx::StartLogTest)
#include "tst_start_log.moc"
