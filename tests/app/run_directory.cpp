#include "run_directory.h"

#include "db/transaction.h"
#include "register/database_writer.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace pelx::test {
namespace {

bool connectTo(Transaction& connection, const QString& databaseFile) {
    connection.dbms = u"ODBC"_s;
    connection.autoCommit = false;
    connection.dbParm = u"ConnectString='%1'"_s.arg(TestEnvironment::connectString(databaseFile));
    return connection.connect() == 0;
}

}  // namespace

RunDirectory::RunDirectory(bool withDatabase) {
    QFile::link(TestEnvironment::driverPath(), env_.filePath(u"libsqlite3odbc.so"_s));
    if (withDatabase && !writeRegister()) qFatal("cannot write the register");
    auto messages = std::make_unique<ScriptedMessageBoxes>();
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
    if (writeDatabase(databaseFile(), options, &error)) return true;
    qWarning("%s", qPrintable(error));
    return false;
}

bool RunDirectory::execute(const QString& sql, const QList<QVariant>& values) {
    Transaction connection;
    if (!connectTo(connection, databaseFile())) return false;
    QList<Param> params;
    for (const QVariant& value : values) params.append({ValueType::Char, value});
    return connection.execute(sql, params) == 0 && connection.commit() == 0;
}

QVariant RunDirectory::storedPassword(const QString& code) {
    Transaction connection;
    if (!connectTo(connection, databaseFile())) return u"(no connection)"_s;
    Row row;
    connection.selectInto(u"select 密码 from 用户管理 where 编号 = ?"_s, {{ValueType::Char, code}},
                          {ValueType::Char}, row);
    return row.isEmpty() ? QVariant() : row.first();
}

QWidget* openWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace pelx::test
