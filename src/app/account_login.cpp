/*
 * Checks a typed password against the account's stored one and moves clear-text passwords over to
 * hashes as people log in. A failed statement is returned as a failure, distinct from false for a
 * password that does not match.
 */
#include "app/account_login.h"

#include "db/transaction.h"
#include "text/password_hash.h"
#include "ui/globals.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

void replaceByHash(Transaction& sqlca, const QString& code, const QString& typed) {
    const QString hash = hashPassword(typed);
    // Without a hash the row is left alone, so the clear password keeps working.
    if (hash.isNull()) return;
    sqlca.execute(u"update 用户管理 set 密码 = ? where 编号 = ?"_s,
                  {{ValueType::Char, hash}, {ValueType::Char, code}});
    if (sqlca.sqlCode() == 0) {
        sqlca.commit();
    } else {
        // Ends the failed transaction. The login still succeeds, and the next one tries the
        // replacement again.
        sqlca.rollback();
    }
}

}  // namespace

Expected<bool> checkLogin(Globals& globals, const QString& code, const QString& typed) {
    Transaction& sqlca = *globals.sqlca;
    const Expected<QList<Row>> read =
        sqlca.query(u"select 密码, 权限 from 用户管理 where 编号 = ?"_s, {{ValueType::Char, code}},
                    {ValueType::Char, ValueType::Char});
    if (!read) return read.failure();
    if (read->isEmpty()) return false;
    const Row& values = read->first();
    const QVariant stored = values.at(0);
    globals.ls_qx = values.at(1).toString();
    if (stored.isNull() || typed.isNull()) return false;

    const QString storedText = stored.toString();
    // The form of the stored text decides the check, so a stored hash is never compared with the
    // typed text directly.
    if (isPasswordHash(storedText)) return verifyPassword(storedText, typed);
    if (storedText != typed) return false;
    replaceByHash(sqlca, code, typed);
    return true;
}

}  // namespace pelx
