/*
 * Copies an SQLite register file into a PostgreSQL database within the server connection's one
 * transaction. Rows flow in blocks from the file's reader straight into the server's insert. The
 * order matters: a server that holds rows is refused first, missing tables are made, rows are
 * copied, numbering is moved on, the history follows, and the commit comes last. An early return
 * skips that commit and leaves its reason in `error`.
 */
#include "register/register_copy.h"

#include "model/schema_script.h"
#include "register/server_register.h"
#include "register/sqlite_file.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Returns false so that callers can leave with `return fail(...)`. `error` is written without a
// test, so it must point to a string.
bool fail(QString* error, const QString& reason) {
    *error = reason;
    return false;
}

// Whether the server already has the tables; an error when it cannot tell.
bool hasTables(ServerRegister& server, bool& has, QString* error) {
    QStringList names;
    if (server.transaction().tableNames(names) != 0)
        return fail(error, server.transaction().sqlErrText());
    // The schema's first table stands for the whole set; the others are not looked for.
    has = names.contains(schemaTables().first());
    return true;
}

bool refuseRows(ServerRegister& server, const QStringList& tables, QString* error) {
    for (const QString& table : tables) {
        const qint64 rows = server.rowCount(table);
        // -1 means the count failed. It is tested on its own so that an unreadable table does not
        // pass for an empty one.
        if (rows < 0) return fail(error, server.lastError());
        if (rows > 0)
            return fail(error,
                        u"the server's register already holds rows (%1: %2); nothing was "
                        u"copied"_s.arg(table)
                            .arg(rows));
    }
    return true;
}

bool copyTable(SqliteFile& file, ServerRegister& server, const QString& table, QString* error) {
    // Two sides can fail. When the server refuses a block, the file's reader stops without setting
    // an error, so the server's text is kept here; if it stays empty, the reading failed and the
    // file's own text is used.
    QString failure;
    const bool copied =
        file.readEach(table, [&](const QStringList& columns, const QList<QVariantList>& rows) {
            if (server.insert(table, columns, rows)) return true;
            failure = server.lastError();
            return false;
        });
    if (copied) return true;
    return fail(error, failure.isEmpty() ? file.lastError() : failure);
}

// Rows copied with their numbers; the next new one follows them.
bool continueNumbering(ServerRegister& server, const QString& table, QString* error) {
    Row ignored;
    const QString quoted = server.transaction().dialect().quoted(table);
    // With false as its third argument, setval makes the next number exactly the one given: a
    // highest of 57 sets 58 and the next row gets 58; an empty table gives 0 + 1 = 1. The name
    // stays in double quotes inside the literal because pg_get_serial_sequence reads it as an
    // identifier.
    const QString sql =
        u"SELECT setval(pg_get_serial_sequence('%1', '编号'), "
        u"COALESCE(MAX(\"编号\"), 0) + 1, false) FROM %1"_s.arg(quoted);
    if (server.transaction().selectInto(sql, {}, {ValueType::Decimal}, ignored) == 0) return true;
    return fail(error, server.transaction().sqlErrText());
}

// A register written before the change history has none to copy; the server's
// register may lack its table.
bool copyHistory(SqliteFile& file, ServerRegister& server, QString* error) {
    QStringList names;
    if (server.transaction().tableNames(names) != 0)
        return fail(error, server.transaction().sqlErrText());
    // A missing history table is made here; one already there must be empty, like the others. A
    // refusal at this point still comes before the commit.
    if (!names.contains(historyTable())) {
        for (const QString& statement : historyStatements(u"PostgreSQL"_s))
            if (!server.execute(statement)) return fail(error, server.lastError());
    } else if (!refuseRows(server, {historyTable()}, error)) {
        return false;
    }
    return copyTable(file, server, historyTable(), error) &&
           continueNumbering(server, historyTable(), error);
}

}  // namespace

bool copyRegisterToServer(const QString& file, const QString& connectString, QString* error) {
    if (!QFileInfo(file).isFile()) return fail(error, u"%1: no such register file"_s.arg(file));
    SqliteFile source;
    if (!source.openToRead(file)) return fail(error, source.lastError());
    ServerRegister server;
    if (!server.connect(connectString)) return fail(error, server.lastError());
    bool has = false;
    if (!hasTables(server, has, error)) return false;
    if (has && !refuseRows(server, schemaTables(), error)) return false;
    if (!has && !server.execute(schemaScript(u"PostgreSQL"_s)))
        return fail(error, server.lastError());
    for (const QString& table : schemaTables())
        if (!copyTable(source, server, table, error)) return false;
    // Rows inserted with explicit numbers do not advance the sequence; without this step new
    // records would be given numbers already taken.
    if (!continueNumbering(server, u"借还记录"_s, error)) return false;
    if (source.hasTable(historyTable()) && !copyHistory(source, server, error)) return false;
    return server.commit() || fail(error, server.lastError());
}

}  // namespace pelx
