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

// A file that is no database, or one that another program holds locked, fails the
// first query with the driver's text; the SQLite driver's catalogue would list no
// table for it, without a word, and would make a lock be waited for twice.
std::optional<QString> registerProblem(Transaction& sqlca) {
    const QStringList tables = schemaTables();
    if (std::optional<QString> problem = unreadable(sqlca, tables.first())) return problem;
    QStringList listed;
    if (sqlca.tableNames(listed) != 0) return sqlca.sqlErrText();
    QStringList missing;
    for (const QString& table : tables)
        if (!listed.contains(table)) missing << table;
    if (!missing.isEmpty()) return u"缺少数据表：%1"_s.arg(missing.join(u"、"_s));
    for (const QString& table : tables.sliced(1))
        if (std::optional<QString> problem = unreadable(sqlca, table)) return problem;
    return std::nullopt;
}

}  // namespace pelx
