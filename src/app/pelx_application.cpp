#include "app/pelx_application.h"

#include "app/connect_again.h"
#include "app/logged_message_boxes.h"
#include "app/login_window.h"
#include "app/qt_first_start_questions.h"
#include "app/register_check.h"
#include "app/register_commands.h"
#include "app/register_damage.h"
#include "app/startup_messages.h"
#include "app/window_catalog.h"
#include "app/working_directory.h"
#include "db/data_source_registry.h"
#include "db/server_connection.h"
#include "db/transaction.h"
#include "frame/main_frame.h"
#include "ui/qt_message_boxes.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString dataSources = u"hkey_current_user\\software\\odbc\\odbc.ini\\ODBC Data Sources"_s;
const QString dataSource = u"hkey_current_user\\software\\odbc\\odbc.ini\\pelx"_s;

bool isSecret(const QString& name) {
    return name == u"PWD"_s || name == u"Password"_s;
}

}  // namespace

PelxApplication::PelxApplication() = default;

PelxApplication::~PelxApplication() {
    destroy();
}

void PelxApplication::create(std::unique_ptr<MessageBoxes> messages,
                             std::unique_ptr<FirstStartQuestions> questions) {
    QCoreApplication::setApplicationName(u"pelx"_s);
    messages_ = std::make_unique<LoggedMessageBoxes>(messages ? std::move(messages)
                                                              : std::make_unique<QtMessageBoxes>());
    questions_ = questions ? std::move(questions) : std::make_unique<QtFirstStartQuestions>();
    sqlca_ = std::make_unique<Transaction>();
    globals_.messages = messages_.get();
    globals_.sqlca = sqlca_.get();
}

bool PelxApplication::open() {
    QList<InvalidSetting> invalid;
    QString unwritable;
    settings_ = loadSettings(invalid, unwritable);
    if (!unwritable.isEmpty()) messages_->message(u"提示"_s, unwritableSettingsMessage(unwritable));
    if (!invalid.isEmpty()) messages_->message(u"提示"_s, invalidSettingsMessage(invalid));
    if (!enterWorkingDirectory(settings_, *questions_, *messages_)) return false;
    if (!registerDataSource(QDir::currentPath())) return false;

    Transaction& sqlca = *sqlca_;
    sqlca.dbms = u"ODBC"_s;
    sqlca.autoCommit = false;
    sqlca.dbParm = u"ConnectString='DSN=pelx'"_s;
    askBeforeConnectingAgain(sqlca, *messages_);
    sqlca.connect();
    std::optional<QString> problem;
    if (sqlca.sqlCode() != 0) {
        problem = sqlca.sqlErrText();
    } else if (std::optional<QString> damage = embeddedRegisterDamage()) {
        messages_->message(u"提示"_s, *damage);
        return false;
    } else {
        problem = registerProblem(sqlca);
    }
    if (problem) {
        messages_->message(u"提示"_s, connectionFailedMessage(*problem));
        return false;
    }
    login_ = new LoginWindow(globals_, [this] { return openMainFrame(); });
    login_->open();
    return true;
}

// The seven values of the data source, then what the SQLite driver itself reads:
// the file under "Database", "NoCreat" so that a missing file is not created
// empty, its busy timeout, and "StepAPI", so that a read steps through its
// result instead of copying it whole. The driver waits out its timeout, then
// tries the statement or commit once more and waits it out again (a Timeout of
// 1,000 ms failed after 2 s here), so it is given half the setting.
QList<PelxApplication::DataSourceValue> PelxApplication::dataSourceValues(
    const QString& directory) const {
    if (settings_.onServer()) return serverDataSourceValues();
    const QString databaseFile = directory + u"/pelx.db"_s;
    const QString startLine;  // the embedded engine has no program of its own
    const QString driverLibrary = directory + u'/' + settings_.driverLibrary;
    const QString driverTimeout = QString::number((settings_.timeoutMilliseconds + 1) / 2);
    return {
        {dataSources, u"pelx"_s, settings_.driverName},
        {dataSource, u"Driver"_s, driverLibrary},
        {dataSource, u"Uid"_s, u"dba"_s},
        {dataSource, u"PWD"_s, settings_.databasePassword},
        {dataSource, u"start"_s, startLine},
        {dataSource, u"DatabaseFile"_s, databaseFile},
        {dataSource, u"Debug"_s, u"no"_s},
        {dataSource, u"Database"_s, databaseFile},
        {dataSource, u"NoCreat"_s, u"1"_s},
        {dataSource, u"Timeout"_s, driverTimeout},
        {dataSource, u"StepAPI"_s, u"1"_s},
    };
}

// The same seven values for the PostgreSQL driver, found by its installed name,
// with no engine program and no database file, then what that driver reads. A
// lock there is waited for once, for the whole setting; 0 would wait for ever.
QList<PelxApplication::DataSourceValue> PelxApplication::serverDataSourceValues() const {
    const QString password = settings_.databasePassword;
    QList<DataSourceValue> values = {
        {dataSources, u"pelx"_s, kServerDriverName},
        {dataSource, u"Driver"_s, kServerDriverName},
        {dataSource, u"Uid"_s, settings_.server.user},
        {dataSource, u"PWD"_s, password},
        {dataSource, u"start"_s, QString()},
        {dataSource, u"DatabaseFile"_s, QString()},
        {dataSource, u"Debug"_s, u"no"_s},
    };
    const int lockTimeout = std::max(1, settings_.timeoutMilliseconds);
    for (const auto& [name, value] : serverDriverValues(settings_.server, password, lockTimeout))
        values.append({dataSource, name, value});
    return values;
}

// Nothing is written when a value would break the file's lines. A file that
// cannot be written ends the program even when it holds the right entry: unixODBC
// opens the file for writing before it reads it, and when it cannot, the SQLite
// driver finds no "Database" and opens an empty database of its own.
bool PelxApplication::registerDataSource(const QString& directory) const {
    const QList<DataSourceValue> values = dataSourceValues(directory);
    for (const DataSourceValue& v : values) {
        if (isRegistryValue(v.value)) continue;
        messages_->message(u"提示"_s, unwritableValueMessage(v.name, v.value, !isSecret(v.name)));
        return false;
    }
    for (const DataSourceValue& v : values) {
        QString failure;
        if (registrySet(v.key, v.name, v.value, &failure)) continue;
        messages_->message(u"提示"_s, dataSourceWriteMessage(failure));
        return false;
    }
    return true;
}

// A register on a server is the server's to keep whole.
std::optional<QString> PelxApplication::embeddedRegisterDamage() const {
    if (settings_.onServer()) return std::nullopt;
    return registerDamageMessage(QDir::currentPath() + u"/pelx.db"_s,
                                 settings_.timeoutMilliseconds);
}

MainFrame* PelxApplication::frame() const {
    return frame_;
}

// The backup and the restore of "系统管理": commands of the application, which
// alone can start again at the login.
WindowCatalog PelxApplication::registerCommands() {
    const int timeout = settings_.timeoutMilliseconds;
    WindowEntry backup{u"w_backup"_s, u"备份数据库"_s, {}, {}, {}};
    backup.run = [this, timeout] { backUpRegister(globals_, frame_, timeout); };
    WindowEntry restore{u"w_restore"_s, u"恢复数据库"_s, {}, {}, {}};
    restore.run = [this, timeout] {
        restoreRegister(globals_, frame_, timeout,
                        {[this] { return frame_->closeSheets(); }, [this] { restartAtLogin(); }});
    };
    return {backup, restore};
}

// After a restore: sqlca on the register now in place, the login, and the frame
// closed behind it.
void PelxApplication::restartAtLogin() {
    Transaction& sqlca = *sqlca_;
    if (sqlca.isConnected()) sqlca.disconnect();
    sqlca.connect();
    std::optional<QString> problem;
    if (sqlca.sqlCode() != 0)
        problem = sqlca.sqlErrText();
    else
        problem = registerProblem(sqlca);
    if (problem) {
        messages_->message(u"提示"_s, connectionFailedMessage(*problem));
    } else {
        globals_.gs_user.clear();
        globals_.ls_qx.clear();
        sqlca.historyAccount.clear();
        login_ = new LoginWindow(globals_, [this] { return openMainFrame(); });
        login_->open();
    }
    if (frame_) frame_->close();
}

MainFrame* PelxApplication::openMainFrame() {
    frame_ = new MainFrame(globals_, windowCatalog() + registerCommands(), settings_.makerAddress);
    frame_->open();
    return frame_;
}

void PelxApplication::destroy() {
    if (!sqlca_ && !messages_) return;
    delete login_.data();
    delete frame_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    globals_.sqlca = nullptr;
    sqlca_.reset();
    globals_.messages = nullptr;
    messages_.reset();
    questions_.reset();
}

}  // namespace pelx
