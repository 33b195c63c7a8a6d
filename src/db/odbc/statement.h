#pragma once

#include "db/odbc/connection.h"
#include "db/value_type.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <deque>
#include <memory>

namespace pelx::odbc {

// What a bound parameter points at; it lives as long as its statement. It is
// bound once: a later value of the same type is copied into it, and only a text
// longer than its room binds it again.
struct ParameterBuffer {
    ValueType type = ValueType::Char;
    bool bound = false;
    QByteArray text;  // zero-terminated; its size is the room
    SQLINTEGER integer = 0;
    SQL_DATE_STRUCT date = {};
    SQLLEN indicator = 0;
};

// A prepared statement with its bound parameters. The SQL text and every char
// value go to the driver as UTF-8 bytes through the narrow calls: the SQLite
// driver has no wide ones.
class Statement {
public:
    static std::unique_ptr<Statement> prepare(Connection& connection, const QString& sql,
                                              Error& error);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Gives parameter `number` (from 1) its value for the next execute. NULL is an
    // invalid QVariant, a null QString or a null QDate; otherwise Char takes a
    // QString, Long an int, Decimal a pelx::Decimal and Date a QDate.
    bool bindParameter(int number, ValueType type, const QVariant& value, Error& error);
    bool execute(Error& error);
    // Rows touched by the last INSERT, UPDATE or DELETE; the SQLite driver tells 0
    // for a statement that begins with WITH.
    bool rowCount(qint64& count, Error& error) const;
    bool columnCount(int& count, Error& error) const;
    bool closeCursor(Error& error);
    // Closes the cursor and runs the query again from its first row, with the
    // same parameters. The SQLite driver, stepping through a result, goes on
    // from where the closed cursor stopped when a statement is only executed
    // again, so the query is prepared anew.
    bool executeAgain(Error& error);

    // Column-wise bound arrays of `rows` rows per fetch.
    bool setRowArraySize(qsizetype rows, Error& error);
    // Fetches the next block into the bound arrays; `rows` is 0 at the end.
    bool fetchBlock(qsizetype& rows, Error& error);
    bool unbindColumns(Error& error);

    SQLHSTMT native() const { return handle_.get(); }
    bool check(SQLRETURN rc, Error& error) const { return handle_.check(rc, error); }

private:
    Statement(Handle handle, QByteArray sql) : handle_(std::move(handle)), sql_(std::move(sql)) {}
    bool prepareText(Error& error);

    Handle handle_;
    QByteArray sql_;  // UTF-8
    std::deque<ParameterBuffer> parameters_;
    SQLULEN rowsFetched_ = 0;
};

}  // namespace pelx::odbc
