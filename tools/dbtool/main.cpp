// pelx-dbtool: writes a delivered register database (pelx.db) for the program.

#include "register/accounts.h"
#include "register/database_writer.h"
#include "register/password_generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Ten times the largest register the program is measured on.
constexpr int kMaxAssets = 10000000;

struct Arguments {
    QString file;
    pelx::DatabaseOptions options;
    bool adminGenerated = false;
    bool operatorGenerated = false;
};

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int usageError(const QString& message) {
    err() << "pelx-dbtool: " << message << "\n"
          << "Try 'pelx-dbtool --help'.\n";
    return 2;
}

// Fills a password that was not given with a generated one.
bool fillPassword(QString& password, bool& generated) {
    if (!password.isEmpty()) return true;
    password = pelx::generatePassword();
    generated = true;
    return !password.isEmpty();
}

void printAccount(const QString& role, const pelx::Account& account, const QString& password,
                  bool generated) {
    out() << role << ": " << account.code << " (" << account.name << ")";
    if (generated) out() << ", password " << password;
    out() << "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"pelx-dbtool"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a new register database with its tables, the common code-table values and "
        "an administrator account. A password that is not given is generated and printed once."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"file"_s, u"The database file to write, e.g. pelx.db."_s);
    const QCommandLineOption demo(u"demo"_s, u"Add a demo register and an operator account."_s);
    const QCommandLineOption force(u"force"_s, u"Replace an existing file."_s);
    const QCommandLineOption adminPassword(u"admin-password"_s, u"The administrator's password."_s,
                                           u"text"_s);
    const QCommandLineOption operatorPassword(
        u"operator-password"_s, u"The demo operator's password (with --demo)."_s, u"text"_s);
    const QCommandLineOption assets(
        u"assets"_s, u"Add a generated register of this many assets, for measuring."_s, u"count"_s);
    parser.addOptions({demo, assets, force, adminPassword, operatorPassword});
    if (!parser.parse(app.arguments())) return usageError(parser.errorText());
    if (parser.isSet(u"help"_s)) parser.showHelp();

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) return usageError(u"name one database file"_s);
    if (parser.isSet(operatorPassword) && !parser.isSet(demo))
        return usageError(u"--operator-password needs --demo"_s);

    Arguments a;
    if (parser.isSet(assets)) {
        bool ok = false;
        a.options.assets = parser.value(assets).toInt(&ok);
        if (!ok || a.options.assets < 1 || a.options.assets > kMaxAssets)
            return usageError(u"--assets takes a count from 1 to %1"_s.arg(kMaxAssets));
    }
    a.file = files.first();
    a.options.demo = parser.isSet(demo);
    a.options.force = parser.isSet(force);
    a.options.adminPassword = parser.value(adminPassword);
    a.options.operatorPassword = parser.value(operatorPassword);
    if (!fillPassword(a.options.adminPassword, a.adminGenerated) ||
        (a.options.demo && !fillPassword(a.options.operatorPassword, a.operatorGenerated))) {
        err() << "pelx-dbtool: no secure random source for a password\n";
        return 1;
    }

    QString error;
    if (!pelx::writeDatabase(a.file, a.options, &error)) {
        err() << "pelx-dbtool: " << error << "\n";
        return 1;
    }
    out() << "Wrote " << a.file << "\n";
    printAccount(u"Administrator"_s, pelx::administratorAccount(), a.options.adminPassword,
                 a.adminGenerated);
    if (a.options.demo)
        printAccount(u"Operator"_s, pelx::demoOperatorAccount(), a.options.operatorPassword,
                     a.operatorGenerated);
    return 0;
}
