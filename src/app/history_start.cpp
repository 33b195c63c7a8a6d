/*
 * Decides after a login whether changes are recorded, which sqlca does under the name in
 * historyAccount. gs_user and ls_qx must therefore be set before startChangeHistory runs. It looks
 * for the table, adds it if the account may, and sets historyAccount only once the table is known
 * to exist.
 */
#include "app/history_start.h"

#include "db/transaction.h"
#include "model/schema_script.h"
#include "ui/globals.h"
#include "ui/message_boxes.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

Expected<bool> hasHistory(Transaction& sqlca) {
    QStringList names;
    if (sqlca.tableNames(names) != 0) return Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    return names.contains(historyTable());
}

Result addHistory(Transaction& sqlca) {
    for (const QString& statement : historyStatements(sqlca.dialect().name()))
        if (sqlca.execute(statement, {}) != 0)
            return Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    if (sqlca.commit() != 0) return Failure{sqlca.sqlErrText(), sqlca.sqlDbCode()};
    return {};
}

}  // namespace

void startChangeHistory(Globals& globals) {
    Transaction& sqlca = *globals.sqlca;
    // Cleared first, so that each early return below leaves recording off.
    sqlca.historyAccount.clear();
    const Expected<bool> has = hasHistory(sqlca);
    if (has && *has) {
        sqlca.historyAccount = globals.gs_user;
        return;
    }
    if (globals.ls_qx != u"管理员"_s) return;
    // Carries over a failure to list the tables: then addHistory is skipped and that reason is the
    // one shown at the end.
    Result added = has.result();
    if (added) added = addHistory(sqlca);
    if (added) {
        sqlca.historyAccount = globals.gs_user;
        globals.messages->message(u"提示"_s, u"已为数据库加入操作日志，从现在起记录每一次修改。"_s);
        return;
    }
    // Drops whatever part of the statements ran; PostgreSQL also refuses further queries in a
    // failed transaction until it is rolled back.
    sqlca.rollback();
    // Another administrator's desk may have added it meanwhile.
    if (const Expected<bool> now = hasHistory(sqlca); now && *now) {
        sqlca.historyAccount = globals.gs_user;
        return;
    }
    globals.messages->message(u"提示"_s,
                              u"不能为数据库加入操作日志，本次不记录修改：%1"_s.arg(added.error()));
}

}  // namespace pelx
