/*
 * Points the home, ODBC and XDG locations and the working directory into a temporary directory for
 * one test. Destruction puts back only the working directory; the variables stay as set.
 */
#include "support/test_environment.h"

#include <QDir>
#include <QStandardPaths>

namespace pelx::test {

TestEnvironment::TestEnvironment() {
    oldCwd_ = QDir::currentPath();
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("ODBCINI", odbcIni().toUtf8());
    qputenv("XDG_CONFIG_HOME", filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_STATE_HOME", filePath(QStringLiteral("state")).toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    QDir::setCurrent(dir_.path());
}

TestEnvironment::~TestEnvironment() {
    // Steps out of the temporary directory before dir_, which is destroyed after this body,
    // deletes it.
    QDir::setCurrent(oldCwd_);
}

QString TestEnvironment::connectString(const QString& databaseFile) {
    return QStringLiteral("Driver=%1;Database=%2;NoCreat=1;Timeout=2000;StepAPI=1;")
        .arg(driverPath(), databaseFile);
}

}  // namespace pelx::test
