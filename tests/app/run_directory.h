#pragma once

#include "app/pelx_application.h"
#include "scripted_first_start.h"
#include "support/scripted_message_boxes.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace pelx::test {

// A run directory as the program is delivered in: the driver library beside it
// and, when asked, a register with the administrator "admin" and the demo
// operator "czy"; and the application object with scripted message boxes and
// first-start answers. Where the test program runs on the server (onServer()),
// the register is a database of its own on the test server, named in the
// program's settings.
class RunDirectory {
public:
    static inline const QString adminPassword = QStringLiteral("Admin-Pass1");
    static inline const QString operatorPassword = QStringLiteral("Czy-Pass2");

    explicit RunDirectory(bool withDatabase);
    ~RunDirectory();

    TestEnvironment& env() { return env_; }
    PelxApplication& app() { return app_; }
    ScriptedMessageBoxes& messages() { return *messages_; }
    ScriptedFirstStart& firstStart() { return *firstStart_; }
    QString databaseFile() const { return env_.filePath(QStringLiteral("pelx.db")); }

    // Writes the register with its two accounts.
    bool writeRegister();
    // A statement on the register through a connection of its own, committed.
    bool execute(const QString& sql, const QList<QVariant>& values = {});
    // 密码 of an account as a second connection reads it.
    QVariant storedPassword(const QString& code);
    // The register's tables as a second connection lists them.
    QStringList tableNames();

private:
    QString connectString() const;

    TestEnvironment env_;
    std::unique_ptr<ServerDatabase> server_;
    PelxApplication app_;
    ScriptedMessageBoxes* messages_ = nullptr;
    ScriptedFirstStart* firstStart_ = nullptr;
};

// The visible top-level window of that name, nullptr when there is none.
QWidget* openWindow(const QString& name);

}  // namespace pelx::test
