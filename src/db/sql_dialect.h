#pragma once

#include "db/value_type.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace pelx {

// A column that the WHERE of an UPDATE or DELETE compares with the value the row
// had when it was read, so that a row another user has changed since is not
// written over: the statement then touches no row.
struct ComparedColumn {
    QString name;
    ValueType type;
};

// How a condition of a query compares its column with the bound value: =, >=, <.
enum class Comparison { Equal, AtLeast, LessThan };

struct Condition {
    QString column;
    Comparison comparison;
};

// A column the rows of a query are ordered on.
struct OrderColumn {
    QString column;
    bool descending = false;
};

// Every SQL text that the data views send is built here, so that the database
// products differ in one place only. Identifiers are always quoted; values are
// never part of the text, only "?" placeholders.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // Picks the dialect for the DBMS name that the driver reports (SQL_DBMS_NAME).
    static std::unique_ptr<SqlDialect> forDbms(const QString& dbmsName);

    virtual QString name() const = 0;
    QString quoted(const QString& identifier) const;

    QString select(const QString& table, const QStringList& columns) const;
    // SELECT c1, ... FROM table WHERE each condition holds for the next bound
    // value ORDER BY the order columns; no WHERE without conditions.
    QString select(const QString& table, const QStringList& columns,
                   const QList<Condition>& conditions, const QList<OrderColumn>& order) const;
    // SELECT g1, ..., SUM(s1) AS n1, ... FROM table GROUP BY g1, ...: the result
    // columns named with AS, which every product reads.
    QString groupedSums(const QString& table, const QStringList& groupBy,
                        const QList<std::pair<QString, QString>>& sumsAs) const;
    // INSERT INTO table (c1, ...) VALUES (?, ...), ...: `rows` rows of markers,
    // after a WITH clause where the driver needs one (see insertsAsQuery()), so
    // that its row count is then no measure of the rows written.
    QString insert(const QString& table, const QStringList& columns, int rows = 1) const;
    // insert() of rows whose first column, `timeColumn`, takes the current time
    // (see currentTime()) and whose other columns are bound.
    QString insertStamped(const QString& table, const QString& timeColumn,
                          const QStringList& columns, int rows) const;
    // SELECT c1, ... FROM table WHERE key = ?
    QString selectByKey(const QString& table, const QStringList& columns, const QString& key) const;
    // UPDATE table SET c1 = ?, ... WHERE key = ? AND each compared column is the
    // next bound value, NULL matching NULL.
    QString update(const QString& table, const QStringList& columns, const QString& key,
                   const QList<ComparedColumn>& compared) const;
    // DELETE FROM table WHERE key = ? AND each compared column is the next bound value.
    QString remove(const QString& table, const QString& key,
                   const QList<ComparedColumn>& compared) const;
    // The condition that `column` holds the bound value of its type, true also
    // when both are NULL.
    virtual QString sameValue(const QString& column, ValueType type) const = 0;
    // A query of one row and one column: the key that the database gave the row
    // inserted last on this connection.
    virtual QString lastInsertedKey(const QString& table, const QString& key) const = 0;

    // The current local time to the second, as an SQL expression.
    virtual QString currentTime() const = 0;

    // Whether an INSERT is written with a leading WITH clause, as the SQLite
    // driver keeps only statements that read as queries prepared and parses any
    // other again at every execute.
    virtual bool insertsAsQuery() const = 0;
    // Whether the database is one file that the driver names as its database.
    virtual bool keepsDatabaseInFile() const = 0;
    // A statement that opens a transaction, for a driver that believes one is
    // open which the database has already ended; empty where the driver keeps
    // track of that itself.
    virtual QString beginTransaction() const = 0;
    // Whether a statement failed because the connection may only read.
    virtual bool refusedAsReadOnly(int nativeCode) const = 0;

private:
    QString insertRows(const QString& table, const QStringList& columns, const QString& row,
                       int rows) const;
    QString byKey(const QString& key, const QList<ComparedColumn>& compared) const;
};

}  // namespace pelx
