/*
 * Creates the registers to be measured by running the separate database tool, and builds the ODBC
 * connection string for a register file.
 */
#include "register_file.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// Blocks until the tool ends. A tool that does not start, runs past ten minutes, crashes or
// returns a nonzero code counts as failed, and `error` then joins its error output with the
// process's own reason.
bool runTool(const QStringList& arguments, QString& error) {
    QProcess tool;
    tool.start(QStringLiteral(PELX_DBTOOL), arguments);
    // A million cards take the tool about half a minute.
    if (!tool.waitForFinished(10 * 60 * 1000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        error = u"pelx-dbtool: "_s + QString::fromUtf8(tool.readAllStandardError()).trimmed() +
                tool.errorString();
        return false;
    }
    return true;
}

}  // namespace

bool makeRegister(const QString& path, int assets, QString& error) {
    return runTool(
        {u"--assets"_s, QString::number(assets), u"--admin-password"_s, u"bench-admin"_s, path},
        error);
}

bool makeServerRegister(const QString& server, int assets, QString& error) {
    return runTool({u"--server"_s, server, u"--assets"_s, QString::number(assets),
                    u"--admin-password"_s, u"bench-admin"_s},
                   error);
}

QString connectString(const QString& path) {
    return u"Driver=%1;Database=%2;NoCreat=1;Timeout=1000;StepAPI=1;"_s.arg(
        QStringLiteral(PELX_SQLITE_ODBC_DRIVER), path);
}

}  // namespace bench
