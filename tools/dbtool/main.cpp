// pelx-dbtool: writes a delivered register database (pelx.db) for the program.

#include "db/server_connection.h"
#include "register/accounts.h"
#include "register/database_writer.h"
#include "register/password_generator.h"
#include "register/register_backup.h"
#include "register/register_check.h"
#include "register/register_copy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Ten times the largest register the program is measured on.
constexpr int kMaxAssets = 10000000;
// How long a backup or a check waits for a desk's save to finish.
constexpr int kLockWaitMilliseconds = 10000;

// The parsed command line as one value, so that write() and target() choose the destination from
// the same fields. An engaged server means PostgreSQL and file stays empty; otherwise file holds
// the one positional argument.
struct Arguments {
    QString file;
    std::optional<pelx::ServerAddress> server;
    QString copyFrom;  // a register file to move to the server
    pelx::DatabaseOptions options;
    // The two flags record where a password came from, since after fillPassword() a generated one
    // looks the same as a typed one. printAccount() shows a password only when its flag is true.
    bool adminGenerated = false;
    bool operatorGenerated = false;
};

// The stream is built on first use and buffers its text, which is flushed when the static is
// destroyed at normal exit. It and err() have separate buffers, so the order between the two
// outputs is not fixed.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

// Returns 2 for a wrong command line, which lets a calling script tell it from 1, the code for
// work that was tried and failed.
int usageError(const QString& message) {
    err() << "pelx-dbtool: " << message << "\n"
          << "Try 'pelx-dbtool --help'.\n";
    return 2;
}

// Fills a password that was not given with a generated one.
bool fillPassword(QString& password, bool& generated) {
    // A password that was given is kept and its flag stays false, so it is never echoed. An option
    // given with empty text counts as not given.
    if (!password.isEmpty()) return true;
    password = pelx::generatePassword();
    generated = true;
    // An empty result from the generator is a failure, which main() reports before anything is
    // written.
    return !password.isEmpty();
}

void printAccount(const QString& role, const pelx::Account& account, const QString& password,
                  bool generated) {
    out() << role << ": " << account.code << " (" << account.name << ")";
    if (generated) out() << ", password " << password;
    out() << "\n";
}

// The server's password is never an argument, which every user of the machine
// could read: it comes from the environment.
QString serverPassword() {
    const QByteArray own = qgetenv("PELX_DB_PASSWORD");
    // An empty PELX_DB_PASSWORD is treated like an unset one, so PGPASSWORD is used then. With
    // neither set the result is an empty string, passed on without an error here.
    return QString::fromLocal8Bit(own.isEmpty() ? qgetenv("PGPASSWORD") : own);
}

// Picks one of three jobs: a new file, a copy of a register file to the server, or a new register
// on the server. copyFrom matters only with a server, and main() has already refused it without
// one. On false the reason is in error, which main() prints.
bool write(const Arguments& a, QString* error) {
    if (!a.server) return pelx::writeDatabase(a.file, a.options, error);
    const QString connect = pelx::serverConnectString(*a.server, serverPassword(), 2000);
    if (!a.copyFrom.isEmpty()) return pelx::copyRegisterToServer(a.copyFrom, connect, error);
    return pelx::writeServerDatabase(connect, a.options, error);
}

QString target(const Arguments& a) {
    if (!a.server) return a.file;
    // Names the place for messages without user or password: database pelx on host db1 with port
    // 5432 gives "pelx on db1:5432".
    return u"%1 on %2:%3"_s.arg(a.server->database, a.server->host).arg(a.server->port);
}

void printContents(const pelx::RegisterContents& contents) {
    out() << contents.bytes << " bytes";
    // Each table adds its name and row count to the same line, so a table t with 12 rows appends
    // ", t 12".
    for (const auto& [table, rows] : contents.rows) out() << ", " << table << " " << rows;
    out() << "\n";
}

// --check FILE: 0 when the register passes SQLite's integrity check and has its
// tables, 1 when it does not or cannot be read.
int checkRegister(const QString& file) {
    const pelx::Expected<pelx::RegisterContents> checked =
        pelx::checkRegisterFile(file, kLockWaitMilliseconds);
    if (!checked) {
        err() << "pelx-dbtool: " << checked.error() << "\n";
        return 1;
    }
    out() << "OK " << file << ": ";
    printContents(*checked);
    return 0;
}

// --backup COPY FILE: a checked copy of the register FILE, which desks may have open.
int backUp(const QString& file, const QString& copy) {
    // The register comes first and the copy second here, the reverse of the command line, where
    // the copy is the value of --backup and the register is the positional argument.
    const pelx::Expected<pelx::RegisterContents> written =
        pelx::backupRegister(file, copy, kLockWaitMilliseconds);
    if (!written) {
        err() << "pelx-dbtool: " << written.error() << "\n";
        return 1;
    }
    out() << "Backed up " << file << " to " << copy << ": ";
    printContents(*written);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"pelx-dbtool"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a new register database with its tables, the common code-table values and "
        "an administrator account. A password that is not given is generated and printed once. "
        "With --backup or --check it copies or checks an existing register instead."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"file"_s, u"The database file to write, e.g. pelx.db."_s,
                                 u"[file]"_s);
    const QCommandLineOption demo(u"demo"_s, u"Add a demo register and an operator account."_s);
    const QCommandLineOption force(u"force"_s, u"Replace an existing file."_s);
    const QCommandLineOption adminPassword(u"admin-password"_s, u"The administrator's password."_s,
                                           u"text"_s);
    const QCommandLineOption operatorPassword(
        u"operator-password"_s, u"The demo operator's password (with --demo)."_s, u"text"_s);
    const QCommandLineOption assets(
        u"assets"_s, u"Add a generated register of this many assets, for measuring."_s, u"count"_s);
    const QCommandLineOption server(
        u"server"_s,
        u"Write the register into an empty database on a PostgreSQL server instead of a file, "
        "e.g. \"host=db.example.org port=5432 dbname=pelx user=dba\". The password is read "
        "from PELX_DB_PASSWORD or PGPASSWORD."_s,
        u"address"_s);
    const QCommandLineOption copyFrom(
        u"copy-from"_s,
        u"With --server: copy every row of this register file to the server instead of writing "
        "a new register, in one transaction; a server register that holds rows is refused."_s,
        u"file"_s);
    const QCommandLineOption backup(
        u"backup"_s, u"Write a checked copy of the register FILE, also while desks use it."_s,
        u"copy"_s);
    const QCommandLineOption check(
        u"check"_s,
        u"Check the register FILE (SQLite's integrity check, its tables); exit code "
        u"0 when it passes, 1 when not."_s);
    parser.addOptions(
        {demo, assets, force, adminPassword, operatorPassword, server, copyFrom, backup, check});
    // parse() only reports an error, whereas process() would print it and exit by itself. This
    // keeps the exit code 2 of usageError(), but leaves --help to be handled by hand.
    if (!parser.parse(app.arguments())) return usageError(parser.errorText());
    // showHelp() ends the process with code 0, so help wins over the checks below, such as the one
    // for a missing file name.
    if (parser.isSet(u"help"_s)) parser.showHelp();

    Arguments a;
    const QStringList files = parser.positionalArguments();
    // Both modes work on an existing register and return from this block, so no password is
    // generated and write() is not reached.
    if (parser.isSet(backup) || parser.isSet(check)) {
        if (files.size() != 1) return usageError(u"name one database file"_s);
        if (parser.isSet(backup) && parser.isSet(check))
            return usageError(u"--backup and --check go one at a time"_s);
        // Every option that shapes a write is listed, so that it is refused rather than silently
        // ignored. A new option of that kind has to be added here too. With --demo the message
        // reads "--demo does not go with --backup or --check".
        for (const QCommandLineOption& o :
             {demo, assets, force, adminPassword, operatorPassword, server, copyFrom})
            if (parser.isSet(o))
                return usageError(
                    u"--%1 does not go with --backup or --check"_s.arg(o.names().first()));
        return parser.isSet(check) ? checkRegister(files.first())
                                   : backUp(files.first(), parser.value(backup));
    }
    if (parser.isSet(server)) {
        QString problem;
        a.server = pelx::parseServerAddress(parser.value(server), problem);
        if (!a.server) return usageError(problem);
        if (!files.isEmpty()) return usageError(u"name no file with --server"_s);
        if (parser.isSet(force)) return usageError(u"--force is for a file"_s);
        // value() gives an empty string when the option is absent, and an empty copyFrom is what
        // selects writing a new register.
        a.copyFrom = parser.value(copyFrom);
        const bool writes = parser.isSet(demo) || parser.isSet(assets) ||
                            parser.isSet(adminPassword) || parser.isSet(operatorPassword);
        if (parser.isSet(copyFrom) && writes)
            return usageError(u"--copy-from takes the accounts and rows of its file"_s);
    } else if (parser.isSet(copyFrom)) {
        return usageError(u"--copy-from needs --server"_s);
    } else if (files.size() != 1) {
        return usageError(u"name one database file"_s);
    }
    // Stands after the branches so that it covers both a file and a server as the destination.
    if (parser.isSet(operatorPassword) && !parser.isSet(demo))
        return usageError(u"--operator-password needs --demo"_s);

    if (parser.isSet(assets)) {
        bool ok = false;
        a.options.assets = parser.value(assets).toInt(&ok);
        // ok is false for text that is not a number or does not fit an int, so "abc", "0" and
        // "10000001" are all refused. Without --assets the default in DatabaseOptions stands.
        if (!ok || a.options.assets < 1 || a.options.assets > kMaxAssets)
            return usageError(u"--assets takes a count from 1 to %1"_s.arg(kMaxAssets));
    }
    // value(0) returns an empty string for an empty list, which is the case with --server; first()
    // needs at least one element.
    a.file = files.value(0);
    a.options.demo = parser.isSet(demo);
    a.options.force = parser.isSet(force);
    a.options.adminPassword = parser.value(adminPassword);
    a.options.operatorPassword = parser.value(operatorPassword);
    // A copy brings its own accounts, so this path returns before passwords are generated and
    // prints no account lines.
    if (!a.copyFrom.isEmpty()) {
        QString error;
        if (!write(a, &error)) {
            err() << "pelx-dbtool: " << error << "\n";
            return 1;
        }
        out() << "Copied " << a.copyFrom << " to " << target(a) << "\n";
        return 0;
    }
    // Passwords must be filled before write(), which takes them from the options. The operator's
    // is generated only with --demo, and not tried when the administrator's has failed.
    if (!fillPassword(a.options.adminPassword, a.adminGenerated) ||
        (a.options.demo && !fillPassword(a.options.operatorPassword, a.operatorGenerated))) {
        err() << "pelx-dbtool: no secure random source for a password\n";
        return 1;
    }

    QString error;
    if (!write(a, &error)) {
        err() << "pelx-dbtool: " << error << "\n";
        return 1;
    }
    // Accounts are printed only after write() has succeeded, so no password is shown for a
    // register that was not written. For a generated one this is the only place it is shown.
    out() << "Wrote " << target(a) << "\n";
    printAccount(u"Administrator"_s, pelx::administratorAccount(), a.options.adminPassword,
                 a.adminGenerated);
    if (a.options.demo)
        printAccount(u"Operator"_s, pelx::demoOperatorAccount(), a.options.operatorPassword,
                     a.operatorGenerated);
    return 0;
}
