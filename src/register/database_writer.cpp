/*
 * Creates a complete register, either as a SQLite file or inside a PostgreSQL database. Both entry
 * points check the options before they touch the target, then go through writeTables(), which
 * writes to a RegisterTarget and leaves the transaction to its caller. The schema has to come
 * first, followed by codes, accounts and the optional asset data. The file variant builds a part
 * file and renames it over the target, whereas the server variant makes its work visible with a
 * final commit.
 */
#include "register/database_writer.h"

#include "model/schema_script.h"
#include "register/accounts.h"
#include "register/demo_register.h"
#include "register/generated_register.h"
#include "register/password_rule.h"
#include "register/server_register.h"
#include "register/sqlite_file.h"
#include "register/standard_codes.h"
#include "text/password_hash.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// An empty result means the password fits. The character limit is half the byte limit because a
// Chinese character takes two bytes in GBK.
QString passwordProblem(const QString& whose, const QString& password) {
    switch (loginPasswordFit(password)) {
        case CharFit::Fits:
            return {};
        case CharFit::TooLong:
            return u"the %1 password is longer than the login takes: at most %2 bytes in GBK "
                   u"(%2 ASCII or %3 Chinese characters)"_s.arg(whose)
                       .arg(loginPasswordBytes())
                       .arg(loginPasswordBytes() / 2);
        case CharFit::NotEncodable:
            break;
    }
    return u"the %1 password holds a character that GBK cannot encode, which the login "
           u"cannot take"_s.arg(whose);
}

// A symbolic link is there even when it leads nowhere.
bool isThere(const QString& file) {
    // The error_code overload keeps a failed lookup from throwing.
    std::error_code ignored;
    return std::filesystem::exists(
        std::filesystem::symlink_status(QFile::encodeName(file).toStdString(), ignored));
}

// Returns the first problem found, or an empty string. The operator password counts only with the
// demo register, so it may stay empty otherwise.
QString optionsProblem(const QString& file, const DatabaseOptions& options) {
    if (options.adminPassword.isEmpty()) return u"no administrator password given"_s;
    if (options.demo && options.operatorPassword.isEmpty()) return u"no operator password given"_s;
    if (QString p = passwordProblem(u"administrator"_s, options.adminPassword); !p.isEmpty())
        return p;
    if (options.demo) {
        if (QString p = passwordProblem(u"operator"_s, options.operatorPassword); !p.isEmpty())
            return p;
    }
    // The server variant passes an empty name, which skips this check.
    if (!file.isEmpty() && isThere(file) && !options.force)
        return u"%1 already exists; --force replaces it"_s.arg(file);
    return {};
}

// Stops at the first table that fails, leaving the reason in db.lastError() for the caller.
bool writeCodes(RegisterTarget& db) {
    for (const CodeTableValues& codes : standardCodes()) {
        QList<QVariantList> rows;
        for (const QString& value : codes.values) rows << QVariantList{value};
        if (!db.insert(codes.table, {codes.column}, rows)) return false;
    }
    return true;
}

bool writeAccount(RegisterTarget& db, const Account& account, const QString& password,
                  QString* error) {
    const QString hash = hashPassword(password);
    // An empty hash means that hashing failed. The target knows nothing of this, so the message is
    // made here and not taken from lastError().
    if (hash.isEmpty()) {
        *error = u"the password of %1 could not be hashed"_s.arg(account.code);
        return false;
    }
    if (db.insert(u"用户管理"_s, {u"编号"_s, u"用户名"_s, u"密码"_s, u"权限"_s},
                  {{account.code, account.name, hash, account.rights}}))
        return true;
    *error = db.lastError();
    return false;
}

// The tables, the codes, the accounts and what else is asked for, inside the
// transaction the caller opened.
bool writeTables(RegisterTarget& db, const QString& dialect, const DatabaseOptions& options,
                 QString* error) {
    // The inserts need the tables, so the schema runs before the codes.
    if (!db.execute(schemaScript(dialect)) || !writeCodes(db)) {
        *error = db.lastError();
        return false;
    }
    if (!writeAccount(db, administratorAccount(), options.adminPassword, error)) return false;
    if (options.demo) {
        if (!writeAccount(db, demoOperatorAccount(), options.operatorPassword, error)) return false;
        if (!writeDemoRegister(db, QDate::currentDate())) {
            *error = db.lastError();
            return false;
        }
    }
    // This can follow the demo assets in the same table: their numbers have four digits (ZC0001)
    // and the generated ones at least seven (ZC0000001), so the two sets do not collide.
    if (options.assets > 0 && !writeGeneratedRegister(db, options.assets, QDate::currentDate())) {
        *error = db.lastError();
        return false;
    }
    return true;
}

// The journal mode is set before BEGIN because SQLite does not change it inside a transaction.
bool writeContents(SqliteFile& db, const DatabaseOptions& options, QString* error) {
    // The file is thrown away when anything fails, so no rollback journal is needed.
    if (!db.execute(u"PRAGMA journal_mode = MEMORY"_s) || !db.execute(u"BEGIN"_s)) {
        *error = db.lastError();
        return false;
    }
    // writeTables() has already filled in the reason, and without the COMMIT nothing it wrote is
    // kept.
    if (!writeTables(db, u"SQLite"_s, options, error)) return false;
    if (db.execute(u"COMMIT"_s)) return true;
    *error = db.lastError();
    return false;
}

// The register is written under a name of its own beside `file`: a run that is
// killed leaves it behind, and the next run for `file` removes it.
QString partName(const QString& file) {
    // Staying in the directory of the target keeps both names on one file system, which the later
    // rename needs. For /data/a.db the result is /data/.a.db.part.
    const QFileInfo info(file);
    return info.absolutePath() + u"/."_s + info.fileName() + u".part"_s;
}

bool moveIntoPlace(const QString& part, const QString& file, QString* reason) {
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(file).toStdString(), failure);
    if (!failure) return true;
    *reason = QString::fromLocal8Bit(failure.message());
    return false;
}

// The database object is local, so it is destroyed before the caller renames the part.
bool writePart(const QString& part, const DatabaseOptions& options, QString* reason) {
    SqliteFile db;
    if (!db.open(part)) {
        *reason = db.lastError();
        return false;
    }
    return writeContents(db, options, reason);
}

}  // namespace

bool writeDatabase(const QString& file, const DatabaseOptions& options, QString* error) {
    if (const QString problem = optionsProblem(file, options); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const QString part = partName(file);
    // A leftover part could already hold the tables, and creating them again would then fail.
    QFile::remove(part);
    QString reason;
    // The rename runs only after a successful commit, so an existing file is replaced by a
    // complete register or not at all.
    if (writePart(part, options, &reason) && moveIntoPlace(part, file, &reason)) return true;
    QFile::remove(part);
    *error = u"%1: %2"_s.arg(file, reason);
    return false;
}

// Nothing is committed unless everything was written; a database that already
// holds the tables is refused by their creation.
bool writeServerDatabase(const QString& connectString, const DatabaseOptions& options,
                         QString* error) {
    if (const QString problem = optionsProblem(QString(), options); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    ServerRegister db;
    if (db.connect(connectString) && writeTables(db, u"PostgreSQL"_s, options, error) &&
        db.commit())
        return true;
    // writeTables() sets its own reason, but a failed connect or commit does not. The caller has
    // to pass an empty string, or its old text would be taken for the reason.
    if (error->isEmpty()) *error = db.lastError();
    return false;
}

}  // namespace pelx
