#include "app/register_check.h"

#include "db/transaction.h"
#include "model/schema_script.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// A query of no row still needs the table and the right to read it.
std::optional<QString> unreadable(Transaction& sqlca, const QString& table) {
    QList<Row> rows;
    const QString sql = u"SELECT 1 FROM %1 WHERE 1 = 0"_s.arg(sqlca.dialect().quoted(table));
    if (sqlca.select(sql, {}, {ValueType::Long}, rows) == 0) return std::nullopt;
    return sqlca.sqlErrText();
}

}  // namespace

std::optional<QString> registerProblem(Transaction& sqlca) {
    QStringList listed;
    if (sqlca.tableNames(listed) != 0) return sqlca.sqlErrText();
    const QStringList tables = schemaTables();
    QStringList missing;
    for (const QString& table : tables)
        if (!listed.contains(table)) missing << table;
    // The SQLite driver lists no table, without a word, for a file that is no
    // database or that another program holds locked: a query tells which.
    if (missing == tables)
        if (std::optional<QString> problem = unreadable(sqlca, tables.first())) return problem;
    if (!missing.isEmpty()) return u"缺少数据表：%1"_s.arg(missing.join(u"、"_s));
    for (const QString& table : tables)
        if (std::optional<QString> problem = unreadable(sqlca, table)) return problem;
    return std::nullopt;
}

}  // namespace pelx
