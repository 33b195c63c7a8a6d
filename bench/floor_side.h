#pragma once

#include "db/value_type.h"
#include "read_figures.h"

#include <sql.h>

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace bench {

// The same work through the same ODBC driver, written directly against the ODBC
// API with the best call pattern the SQLite driver allows: the floor under any
// program that reads and writes through it. Reads go through bound column arrays
// of small text slots (fetched again with room where a value doesn't fit), with
// automatic commit on so that the driver steps through the result; the save is a
// multi-row INSERT written with a leading WITH, which the driver keeps prepared,
// its parameters bound once to fixed buffers of zero-terminated text and
// refilled for each batch. Rows are kept as the same values the program's store
// holds, as with the C API.
class FloorSide {
public:
    FloorSide() = default;
    ~FloorSide();
    FloorSide(const FloorSide&) = delete;
    FloorSide& operator=(const FloorSide&) = delete;

    bool open(const QString& path, QString& error);
    // The same through an ODBC connection string of any driver.
    bool connect(const QString& connectString, QString& error);

    std::optional<double> stats(QString& error);
    std::optional<double> allocation(QString& error);
    // `count` new cards in one transaction, removed again untimed.
    std::optional<double> save(int first, int count, QString& error);
    // The cards given, each the values of the card's columns, in one transaction.
    std::optional<double> insert(const QList<QVariantList>& cards, QString& error);
    std::optional<double> cardOpen(QString& error);

private:
    ReadAll reader();
    bool readAll(const QString& sql, const QList<pelx::ValueType>& types, QList<QVariantList>& rows,
                 QString& error);
    bool insertAll(const QList<QVariantList>& cards, QString& error);
    bool exec(const QString& sql, QString& error);
    bool setAutoCommit(bool on, QString& error);

    SQLHENV environment_ = SQL_NULL_HENV;
    SQLHDBC connection_ = SQL_NULL_HDBC;
};

}  // namespace bench
