/*
 * Checks what a login does to a register that lacks the change history, and under which account
 * changes are recorded. A test builds a RunDirectory with a register, drops the history table
 * where the case needs it, and logs in through the window. The table list is read on a second
 * connection and so shows what the program committed, while historyAccount is read from sqlca, the
 * program's own connection. An empty historyAccount stands for no recording.
 */
#include "app/login_window.h"
#include "dataview/core/data_store.h"
#include "dataview/widgets/data_view_control.h"
#include "db/transaction.h"
#include "frame/main_frame.h"
#include "model/view_catalog.h"
#include "run_directory.h"

#include <QApplication>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString added = u"已为数据库加入操作日志，从现在起记录每一次修改。"_s;

// A register as written before the change history: without its table.
void withoutHistory(test::RunDirectory& run) {
    // Has to run before logIn(), since the login is the point at which the missing table matters.
    QVERIFY(run.execute(u"DROP TABLE 操作日志"_s));
}

// The program started and the account logged in through the login window.
void logIn(test::RunDirectory& run, const QString& code, const QString& password) {
    if (!run.app().open()) qFatal("startup failed: %s", qPrintable(run.messages().lastText()));
    QWidget* window = test::openWindow(u"w_login"_s);
    // The account list is read on a pool thread. Waiting for the pool and then processing events
    // delivers the result before the form is filled in.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    auto* form = window->findChild<DataViewControl*>(u"dw_1"_s);
    form->setitem(1, u"name"_s, code);
    // The password is set as a value and not typed, so this login needs no active window, unlike
    // one that sends keys.
    form->setitem(1, u"pwd"_s, password);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cb_1"_s), Qt::LeftButton);
}

// An employee saved through a data view on the program's own connection.
Result saveEmployee(Transaction& sqlca, const QString& code) {
    // An error returns at once with its own text and leaves the work uncommitted; the commit at
    // the end is reached only when the update succeeded.
    DataStore store(*findView(u"dw_yggl"_s), viewLookup());
    if (Result bound = store.setTransObject(&sqlca); !bound) return bound;
    const Expected<int> row = store.insertRow(0);
    if (!row) return row.result();
    // The row number comes from insertRow() and is not assumed, so the code lands in the new row
    // whatever the view already holds.
    if (Result set = store.setItem(*row, 1, code); !set) return set;
    if (Result done = store.update(); !done) return done;
    if (sqlca.commit() != 0) return Failure{sqlca.sqlErrText()};
    return {};
}

}  // namespace

class HistoryStartTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::closeAllWindows(); }
    void administratorAddsTheHistory();
    void operatorStartsWithoutIt();
    void aRegisterWithTheHistoryRecordsEveryAccount_data();
    void aRegisterWithTheHistoryRecordsEveryAccount();
};

void HistoryStartTest::administratorAddsTheHistory() {
    test::RunDirectory run(true);
    withoutHistory(run);
    QVERIFY(!run.tableNames().contains(u"操作日志"_s));
    logIn(run, u"admin"_s, test::RunDirectory::adminPassword);
    // The whole list is compared: the administrator is told once that the table was added, and
    // nothing else is shown.
    QCOMPARE(run.messages().texts(), QStringList{added});
    QVERIFY(test::openWindow(u"w_main"_s));
    QVERIFY(run.tableNames().contains(u"操作日志"_s));
    // Recording starts with this very login; no second start is needed.
    QCOMPARE(run.app().globals().sqlca->historyAccount, u"admin"_s);
}

// The operator works on the register as it is and records nothing; the
// administrator's start after it adds the table.
void HistoryStartTest::operatorStartsWithoutIt() {
    test::RunDirectory run(true);
    withoutHistory(run);
    logIn(run, u"czy"_s, test::RunDirectory::operatorPassword);
    QCOMPARE(run.messages().texts(), QStringList());
    QVERIFY(test::openWindow(u"w_main"_s));
    Transaction& sqlca = *run.app().globals().sqlca;
    // The empty account has to keep the save below from writing to a history table that does not
    // exist.
    QCOMPARE(sqlca.historyAccount, QString());
    const Result saved = saveEmployee(sqlca, u"E900"_s);
    QVERIFY2(saved, qPrintable(saved.error()));
    // Checked after the save, so neither the operator's login nor the change itself may have
    // created the table.
    QVERIFY(!run.tableNames().contains(u"操作日志"_s));
}

void HistoryStartTest::aRegisterWithTheHistoryRecordsEveryAccount_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::newRow("administrator") << u"admin"_s << test::RunDirectory::adminPassword;
    QTest::newRow("operator") << u"czy"_s << test::RunDirectory::operatorPassword;
}

void HistoryStartTest::aRegisterWithTheHistoryRecordsEveryAccount() {
    QFETCH(QString, code);
    QFETCH(QString, password);
    test::RunDirectory run(true);
    logIn(run, code, password);
    // With the table already there the login is silent for both accounts; the message belongs to
    // the adding alone.
    QCOMPARE(run.messages().texts(), QStringList());
    QCOMPARE(run.app().globals().sqlca->historyAccount, code);
}

}  // namespace pelx

QTEST_MAIN(pelx::HistoryStartTest)
#include "tst_history_start.moc"
