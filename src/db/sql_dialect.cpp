/*
 * Builds SQL text for reads, grouped sums, inserts, updates and deletes, with a question mark
 * wherever a value is bound. The builders in the base class are shared; where the products differ
 * they call the virtual methods of the dialect that forDbms() picked, as byKey() does with
 * sameValue() and insertRows() with insertsAsQuery(). The dialects hold no state, so calls may
 * come in any order. What the caller must keep is the order of its bound values, which has to
 * follow the markers from left to right.
 */
#include "db/sql_dialect.h"

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

class SqliteDialect : public SqlDialect {
public:
    QString name() const override { return u"SQLite"_s; }
    QString lastInsertedKey(const QString&, const QString&) const override {
        return u"SELECT last_insert_rowid()"_s;
    }
    // The database runs inside the program, so each desk of a register file
    // records its own clock: there is no other.
    QString currentTime() const override { return u"datetime('now', 'localtime')"_s; }
    bool insertsAsQuery() const override { return true; }
    bool keepsDatabaseInFile() const override { return true; }
    QString beginTransaction() const override { return u"BEGIN"_s; }
    // SQLITE_READONLY: the file could only be opened for reading when the
    // connection was made, and the connection stays so.
    bool refusedAsReadOnly(int nativeCode) const override { return nativeCode == 8; }
    // Compared as the driver read them: an amount, which SQLite may keep as a
    // binary fraction, to the cent; a date, which it keeps as text, as a day (a
    // stored "2024-01-15 00:00:00" is the day read).
    QString sameValue(const QString& column, ValueType type) const override {
        // IS is true for two NULLs, where = would give NULL and the row would not be found.
        // Rounding makes a stored 0.30000000000000004 match a bound 0.3.
        switch (type) {
            case ValueType::Decimal:
                return u"round("_s + quoted(column) + u", 2) IS round(?, 2)"_s;
            case ValueType::Date:
                return u"date("_s + quoted(column) + u") IS date(?)"_s;
            case ValueType::Char:
            case ValueType::Long:
                break;
        }
        return quoted(column) + u" IS ?"_s;
    }
};

class PostgresDialect : public SqlDialect {
public:
    QString name() const override { return u"PostgreSQL"_s; }
    QString lastInsertedKey(const QString&, const QString&) const override {
        // Returns the value this session last drew from any sequence, so it has to be asked before
        // another statement draws one.
        return u"SELECT lastval()"_s;
    }
    // The server's clock, one for every desk of the register; the time its
    // transaction began, so that one save's entries share it.
    QString currentTime() const override { return u"LOCALTIMESTAMP(0)"_s; }
    bool insertsAsQuery() const override { return false; }
    bool keepsDatabaseInFile() const override { return false; }
    // Being empty, it makes Transaction::endDriversTransaction() give up at once, so that a failed
    // rollback leads to a new connection.
    QString beginTransaction() const override { return QString(); }
    bool refusedAsReadOnly(int) const override { return false; }
    QString sameValue(const QString& column, ValueType) const override {
        return quoted(column) + u" IS NOT DISTINCT FROM ?"_s;
    }
};

}  // namespace

// Any name without "postgres" in it, an empty one included, gets the SQLite dialect.
std::unique_ptr<SqlDialect> SqlDialect::forDbms(const QString& dbmsName) {
    if (dbmsName.contains(u"postgres"_s, Qt::CaseInsensitive))
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}

// Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
QString SqlDialect::quoted(const QString& identifier) const {
    QString escaped = identifier;
    escaped.replace(u'"', u"\"\""_s);
    return u'"' + escaped + u'"';
}

QString SqlDialect::select(const QString& table, const QStringList& columns) const {
    QStringList cols;
    for (const QString& c : columns) cols << quoted(c);
    return u"SELECT "_s + cols.join(u", "_s) + u" FROM "_s + quoted(table);
}

QString SqlDialect::select(const QString& table, const QStringList& columns,
                           const QList<Condition>& conditions,
                           const QList<OrderColumn>& order) const {
    // Indexed by the value of Comparison, so the entries must stay in the order of its
    // enumerators, and a new enumerator needs its entry here.
    static const QString operators[] = {u" = ?"_s, u" >= ?"_s, u" < ?"_s};
    QStringList where, by;
    for (const Condition& c : conditions) where << quoted(c.column) + operators[int(c.comparison)];
    for (const OrderColumn& o : order) by << quoted(o.column) + (o.descending ? u" DESC"_s : u""_s);
    QString sql = select(table, columns);
    if (!where.isEmpty()) sql += u" WHERE "_s + where.join(u" AND "_s);
    if (!by.isEmpty()) sql += u" ORDER BY "_s + by.join(u", "_s);
    return sql;
}

QString SqlDialect::groupedSums(const QString& table, const QStringList& groupBy,
                                const QList<std::pair<QString, QString>>& sumsAs) const {
    QStringList groups, items;
    for (const QString& g : groupBy) groups << quoted(g);
    // The grouping columns come first in each result row, then the sums in the order of sumsAs.
    // groupBy must name at least one column, or GROUP BY would stand with nothing after it.
    items = groups;
    for (const auto& [source, name] : sumsAs)
        items << u"SUM("_s + quoted(source) + u") AS "_s + quoted(name);
    return u"SELECT "_s + items.join(u", "_s) + u" FROM "_s + quoted(table) + u" GROUP BY "_s +
           groups.join(u", "_s);
}

// Two columns and two rows give (?, ?), (?, ?): four values, bound row after row.
QString SqlDialect::insert(const QString& table, const QStringList& columns, int rows) const {
    QStringList marks;
    marks.fill(u"?"_s, columns.size());
    return insertRows(table, columns, u"("_s + marks.join(u", "_s) + u")"_s, rows);
}

QString SqlDialect::insertStamped(const QString& table, const QString& timeColumn,
                                  const QStringList& columns, int rows) const {
    // The time is an expression in the text and takes no bound value: two other columns and three
    // rows need six values, not nine.
    QStringList marks{currentTime()};
    for (qsizetype i = 0; i < columns.size(); ++i) marks << u"?"_s;
    return insertRows(table, QStringList{timeColumn} + columns,
                      u"("_s + marks.join(u", "_s) + u")"_s, rows);
}

QString SqlDialect::insertRows(const QString& table, const QStringList& columns, const QString& row,
                               int rows) const {
    QStringList cols;
    for (const QString& c : columns) cols << quoted(c);
    QStringList values;
    // rows must be at least 1, as VALUES needs a row after it.
    values.fill(row, rows);
    // Nothing reads from "_"; it is there only so that the statement begins with WITH.
    const QString with = insertsAsQuery() ? u"WITH \"_\" AS (SELECT 1) "_s : QString();
    return with + u"INSERT INTO "_s + quoted(table) + u" ("_s + cols.join(u", "_s) +
           u") VALUES "_s + values.join(u", "_s);
}

QString SqlDialect::selectByKey(const QString& table, const QStringList& columns,
                                const QString& key) const {
    return select(table, columns) + byKey(key, {});
}

// Values are bound for the set columns first, then the key, then the compared columns. With two
// columns set and one compared, the key is the third value and the old value the fourth.
QString SqlDialect::update(const QString& table, const QStringList& columns, const QString& key,
                           const QList<ComparedColumn>& compared) const {
    QStringList sets;
    for (const QString& c : columns) sets << quoted(c) + u" = ?"_s;
    return u"UPDATE "_s + quoted(table) + u" SET "_s + sets.join(u", "_s) + byKey(key, compared);
}

QString SqlDialect::remove(const QString& table, const QString& key,
                           const QList<ComparedColumn>& compared) const {
    return u"DELETE FROM "_s + quoted(table) + byKey(key, compared);
}

// The key condition is always present, so no UPDATE or DELETE built here lacks a WHERE. Each
// compared column adds exactly one marker, whatever its type. The key is compared with =, so a
// NULL key matches no row.
QString SqlDialect::byKey(const QString& key, const QList<ComparedColumn>& compared) const {
    QStringList conditions{quoted(key) + u" = ?"_s};
    for (const ComparedColumn& c : compared) conditions << sameValue(c.name, c.type);
    return u" WHERE "_s + conditions.join(u" AND "_s);
}

}  // namespace pelx
