/*
 * Builds a register database in a temporary file beside the target and renames it into place once
 * its contents are committed. writeDatabase() checks the options, has writeContents() fill the
 * file in one transaction, closes the connection and calls moveIntoPlace(). Each failure returns
 * false with the reason in *error, so the pointer must be valid. The temporary file then removes
 * itself, and a register already at the target stays as it was.
 */
#include "database_writer.h"

#include "accounts.h"
#include "demo_register.h"
#include "generated_register.h"
#include "model/schema_script.h"
#include "sqlite_file.h"
#include "standard_codes.h"
#include "text/password_hash.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Returns an empty string when nothing stands in the way. The operator password is asked for only
// with demo, since no operator account is written otherwise.
QString optionsProblem(const QString& file, const DatabaseOptions& options) {
    if (options.adminPassword.isEmpty()) return u"no administrator password given"_s;
    if (options.demo && options.operatorPassword.isEmpty()) return u"no operator password given"_s;
    if (QFileInfo::exists(file) && !options.force)
        return u"%1 already exists; --force replaces it"_s.arg(file);
    return {};
}

// Stops at the first table that fails and leaves the reason in db.lastError() for the caller.
bool writeCodes(SqliteFile& db) {
    for (const CodeTableValues& codes : standardCodes()) {
        QList<QVariantList> rows;
        for (const QString& value : codes.values) rows << QVariantList{value};
        if (!db.insert(codes.table, {codes.column}, rows)) return false;
    }
    return true;
}

// Reports through *error itself, because a failed hash is no database error and lastError() would
// not explain it.
bool writeAccount(SqliteFile& db, const Account& account, const QString& password, QString* error) {
    const QString hash = hashPassword(password);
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

bool writeContents(SqliteFile& db, const DatabaseOptions& options, QString* error) {
    // The conditions run from left to right and stop at a failure: the transaction opens first,
    // then the tables are created, then the codes go into them.
    if (!db.execute(u"BEGIN"_s) || !db.execute(schemaScript(u"SQLite"_s)) || !writeCodes(db)) {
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
    // Independent of demo, so one register can hold both sets; a count of 0 writes no generated
    // assets.
    if (options.assets > 0 && !writeGeneratedRegister(db, options.assets, QDate::currentDate())) {
        *error = db.lastError();
        return false;
    }
    if (db.execute(u"COMMIT"_s)) return true;
    *error = db.lastError();
    return false;
}

bool moveIntoPlace(QTemporaryFile& part, const QString& file, QString* error) {
    std::error_code failure;
    // Unlike QFile::rename(), this replaces an existing file, as a forced run needs.
    std::filesystem::rename(QFile::encodeName(part.fileName()).toStdString(),
                            QFile::encodeName(file).toStdString(), failure);
    if (failure) {
        *error = u"%1: %2"_s.arg(file, QString::fromLocal8Bit(failure.message()));
        return false;
    }
    // Auto-removal ends only after the rename has succeeded, so a failed move leaves no temporary
    // file behind.
    part.setAutoRemove(false);
    return true;
}

}  // namespace

bool writeDatabase(const QString& file, const DatabaseOptions& options, QString* error) {
    if (const QString problem = optionsProblem(file, options); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    // Placed in the target's own directory so that the final rename stays within one file system.
    QTemporaryFile part(QFileInfo(file).absolutePath() + u"/.pelx-XXXXXX.db"_s);
    if (!part.open()) {
        *error = u"%1: %2"_s.arg(file, part.errorString());
        return false;
    }
    // Closing keeps the file and its name, which SQLite then opens for itself.
    part.close();
    SqliteFile db;
    if (!db.open(part.fileName())) {
        *error = db.lastError();
        return false;
    }
    if (!writeContents(db, options, error)) return false;
    // The connection has to let go of the file first, as Windows can refuse to rename one that is
    // open.
    db.close();
    return moveIntoPlace(part, file, error);
}

}  // namespace pelx
