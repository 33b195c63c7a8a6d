/*
 * Writes a register to a server through one Transaction object with automatic commit off, so that
 * the work of execute() and insert() stays pending until commit(). connect() has to succeed first.
 * Scripts are sent statement by statement, rows as multi-row INSERTs with typed parameters, and a
 * failing call stores the driver's text for lastError().
 */
#include "register/server_register.h"

#include "model/schema_script.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// Rows sent in one statement: fewer round trips, well below the driver's limit
// on parameters.
constexpr qsizetype kRowsPerStatement = 100;

// A NULL is sent as text, which the server takes for a column of any type.
ValueType typeOf(const QVariant& value) {
    // Types are compared exactly, not by what they convert to: a qint64 or a double falls through
    // to Char, as a string does.
    if (value.metaType() == QMetaType::fromType<Decimal>()) return ValueType::Decimal;
    if (value.metaType() == QMetaType::fromType<QDate>()) return ValueType::Date;
    if (value.metaType() == QMetaType::fromType<int>()) return ValueType::Long;
    return ValueType::Char;
}

}  // namespace

bool ServerRegister::connect(const QString& connectString) {
    sqlca_.autoCommit = false;
    sqlca_.dbParm = u"ConnectString='%1'"_s.arg(connectString);
    if (sqlca_.connect() == 0) return true;
    return fail(QString());
}

bool ServerRegister::execute(const QString& sql) {
    // Stops at the first statement that fails; those before it remain part of the uncommitted
    // transaction.
    for (const QString& statement : scriptStatements(sql))
        if (sqlca_.execute(statement, {}) != 0) return fail(QString());
    return true;
}

bool ServerRegister::insert(const QString& table, const QStringList& columns,
                            const QList<QVariantList>& rows) {
    // 250 rows go out as 100, 100 and min(100, 250 - 200) = 50. An empty list sends nothing and
    // succeeds.
    for (qsizetype from = 0; from < rows.size(); from += kRowsPerStatement) {
        const qsizetype count = std::min(kRowsPerStatement, rows.size() - from);
        QList<Param> params;
        // Parameters are laid out row after row, so each row needs one value for each of
        // `columns`, in that order.
        for (qsizetype r = from; r < from + count; ++r)
            for (const QVariant& value : rows[r]) params.append({typeOf(value), value});
        const QString sql = sqlca_.dialect().insert(table, columns, int(count));
        if (sqlca_.execute(sql, params) != 0) return fail(table);
    }
    return true;
}

qint64 ServerRegister::rowCount(const QString& table) {
    Row values;
    const QString sql = u"SELECT COUNT(*) FROM "_s + sqlca_.dialect().quoted(table);
    if (sqlca_.selectInto(sql, {}, {ValueType::Long}, values) != 0) {
        fail(table);
        return -1;
    }
    return values.value(0).toLongLong();
}

bool ServerRegister::commit() {
    return sqlca_.commit() == 0 || fail(QString());
}

bool ServerRegister::fail(const QString& context) {
    // Reads the transaction's current error text, so it must be called before another statement is
    // run.
    const QString message = sqlca_.sqlErrText();
    lastError_ = context.isEmpty() ? message : u"%1: %2"_s.arg(context, message);
    return false;
}

}  // namespace pelx
