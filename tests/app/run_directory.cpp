/*
 * Prepares the surroundings a test needs before the program starts, and gives the test a second
 * way into the register. Construction settles the server settings, the driver link and the
 * register first and creates the application last, so the program finds them in place. The query
 * helpers open a Transaction of their own instead of borrowing the program's. Both they and the
 * writer choose by server_ between the server database and the SQLite file, so they stay on the
 * same register.
 */
#include "run_directory.h"

#include "db/transaction.h"
#include "register/database_writer.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

// Automatic commit is off, so a caller that changes data has to commit itself, as execute() does.
bool connectTo(Transaction& connection, const QString& connectString) {
    connection.dbms = u"ODBC"_s;
    connection.autoCommit = false;
    connection.dbParm = u"ConnectString='%1'"_s.arg(connectString);
    return connection.connect() == 0;
}

void nameServer(const TestEnvironment& env, const ServerDatabase& server) {
    QSettings settings(env.filePath(u"config/pelx/pelx.conf"_s), QSettings::IniFormat);
    settings.setValue(u"server/host"_s, server.address().host);
    settings.setValue(u"server/port"_s, server.address().port);
    settings.setValue(u"server/database"_s, server.address().database);
    settings.setValue(u"server/user"_s, server.address().user);
    settings.setValue(u"database/password"_s, ServerDatabase::password());
}

}  // namespace

RunDirectory::RunDirectory(bool withDatabase) {
    if (onServer()) {
        server_ = std::make_unique<ServerDatabase>();
        if (!server_->problem().isEmpty()) qFatal("%s", qPrintable(server_->problem()));
        // The settings have to be on disk before app_.create() below; nameServer() writes them
        // when its local QSettings is destroyed.
        nameServer(env_, *server_);
    }
    QFile::link(TestEnvironment::driverPath(), env_.filePath(u"libsqlite3odbc.so"_s));
    if (withDatabase && !writeRegister()) qFatal("cannot write the register");
    auto messages = std::make_unique<ScriptedMessageBoxes>();
    // The raw pointer is taken before the move, because afterwards the test has no other way to
    // the object that the application then owns.
    messages_ = messages.get();
    auto firstStart = std::make_unique<ScriptedFirstStart>();
    firstStart_ = firstStart.get();
    app_.create(std::move(messages), std::move(firstStart));
}

RunDirectory::~RunDirectory() {
    QApplication::closeAllWindows();
    app_.destroy();
}

bool RunDirectory::writeRegister() {
    DatabaseOptions options;
    options.adminPassword = adminPassword;
    options.demo = true;
    options.operatorPassword = operatorPassword;
    QString error;
    const bool written = server_ ? writeServerDatabase(server_->connectString(), options, &error)
                                 : writeDatabase(databaseFile(), options, &error);
    if (written) return true;
    qWarning("%s", qPrintable(error));
    return false;
}

bool RunDirectory::execute(const QString& sql, const QList<QVariant>& values) {
    Transaction connection;
    if (!connectTo(connection, connectString())) return false;
    QList<Param> params;
    // Values are bound as Char whatever type the QVariant holds.
    for (const QVariant& value : values) params.append({ValueType::Char, value});
    // The commit runs only after a successful statement, and a failure of either gives false.
    return connection.execute(sql, params) == 0 && connection.commit() == 0;
}

QVariant RunDirectory::storedPassword(const QString& code) {
    Transaction connection;
    if (!connectTo(connection, connectString())) return u"(no connection)"_s;
    Row row;
    connection.selectInto(u"select 密码 from 用户管理 where 编号 = ?"_s, {{ValueType::Char, code}},
                          {ValueType::Char}, row);
    // An unknown account gives an invalid QVariant, whereas a failed connection gives a readable
    // text that shows up in a failed comparison.
    return row.isEmpty() ? QVariant() : row.first();
}

QStringList RunDirectory::tableNames() {
    Transaction connection;
    QStringList names;
    if (!connectTo(connection, connectString()) || connection.tableNames(names) != 0)
        return {u"(no connection)"_s};
    return names;
}

QString RunDirectory::connectString() const {
    return server_ ? server_->connectString() : TestEnvironment::connectString(databaseFile());
}

QWidget* openWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace pelx::test
