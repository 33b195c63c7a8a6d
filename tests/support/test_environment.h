#pragma once

#include <QString>
#include <QTemporaryDir>

namespace pelx::test {

// A private temporary directory for one test: HOME, ODBCINI and the settings,
// data and state locations point into it, so a test never touches the user's
// data sources, settings, registers or log. The process's current directory is
// moved there for the test's life.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QString odbcIni() const { return filePath(QStringLiteral("odbc.ini")); }

    // A DSN-less connection string for an SQLite database file.
    static QString connectString(const QString& databaseFile);
    static QString driverPath() { return QStringLiteral(PELX_SQLITE_ODBC_DRIVER); }

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};

}  // namespace pelx::test
