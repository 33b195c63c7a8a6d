#pragma once

#include "db/database_file.h"
#include "db/outcome.h"
#include "db/row_sink.h"
#include "db/sql_dialect.h"
#include "db/value_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace pelx {

namespace odbc {
class Connection;
class Statement;
struct Error;
}  // namespace odbc

// A bound parameter: its column type and its value (an invalid QVariant is NULL).
// Char values are QString, Long int, Decimal pelx::Decimal, Date QDate.
struct Param {
    ValueType type;
    QVariant value;
};

// Parameter `i` (from 0) of a write, read where its value is held rather than
// copied into a list of parameters first.
struct ParamRef {
    ValueType type;
    const QVariant* value;
};
using ParamAt = std::function<ParamRef(qsizetype)>;

using Row = QVariantList;

}  // namespace pelx

Q_DECLARE_TYPEINFO(pelx::Param, Q_RELOCATABLE_TYPE);

namespace pelx {

// The transaction object (sqlca): one ODBC connection with the result code and
// error text of the last statement. Result codes: 0 success, 100 no row found,
// -1 failure; sqlErrText() then holds the driver's own diagnostic text. The data
// views use the same statements as values (query, run), which leave the same
// code and text behind. Every statement takes its values as bound parameters.
//
// With automatic commit off, a read holds the database's shared lock until its
// transaction ends, which keeps every other program from writing. So a select,
// or a failed statement, that finds no change pending ends its transaction at
// once; a change stays pending until commit() or rollback(). A commit that fails
// is rolled back, so that no lock outlives it.
//
// After a failed statement, commit or rollback the connection is brought back to
// a known state before the next statement: no transaction open, in the driver or
// in the database, and automatic commit as set; where that cannot be done, it is
// connected again. A connection that could only read its database is connected
// again before the next write, so that a file writable again is written. A
// database file deleted or replaced since connect() is neither read nor written.
//
// A connection the database server has dropped (the server stopped, the network
// cut) fails the statement that meets it, with the driver's text. The next
// statement connects again by itself, once; when that fails too,
// connectAgainQuestion decides whether to try once more. A statement that met
// the loss with nothing pending runs once more on the new connection, so that a
// read or the first write of a save after the server came back succeeds; with
// changes pending it fails, as they are gone with the connection.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Connection settings, assigned before connect().
    QString dbms;            // "ODBC"
    bool autoCommit = true;  // SQL_ATTR_AUTOCOMMIT
    QString dbParm;          // "ConnectString='DSN=pelx'"
    // The account whose changes are recorded in the register's change history
    // (操作日志); empty while nothing is recorded: before a login, or on a register
    // without the history's table.
    QString historyAccount;
    // Asked, with why, when the connection to the server was lost and connecting
    // again by itself failed: true to try once more. Unset, the statement fails.
    std::function<bool(const Failure&)> connectAgainQuestion;

    int connect();
    int disconnect();
    int commit();
    int rollback();
    bool isConnected() const;

    int sqlCode() const { return sqlCode_; }
    int sqlDbCode() const { return sqlDbCode_; }
    QString sqlErrText() const { return sqlErrText_; }
    qint64 sqlNRows() const { return sqlNRows_; }
    // The last failure as a value, with its SQLSTATE; empty after a success.
    Failure lastFailure() const { return Failure{sqlErrText_, sqlDbCode_, sqlState_}; }

    // The database file as connect() found it; none for a database that is no file.
    const std::optional<DatabaseFile>& databaseFile() const { return file_; }

    // The dialect of the connected database; SQLite's before connecting.
    const SqlDialect& dialect() const { return *dialect_; }

    // A query; every row is read, block by block, into `rows` with one value per
    // requested column type. 0 on success (also when no row came), -1 on failure.
    // `progress`, when given, hears the number of rows read so far after each block.
    int select(const QString& sql, const QList<Param>& params, const QList<ValueType>& columns,
               QList<Row>& rows, const std::function<void(qsizetype)>& progress = {});
    // A singleton select into variables: 0 when a row came, 100 when none, -1 on failure.
    int selectInto(const QString& sql, const QList<Param>& params, const QList<ValueType>& columns,
                   Row& values);
    // INSERT, UPDATE or DELETE: 0 or -1; sqlNRows() tells how many rows it touched.
    int execute(const QString& sql, const QList<Param>& params);
    // The names of the database's tables from the driver's catalogue: 0 or -1.
    int tableNames(QStringList& names);

    // select() as a value: every row, or why the query failed.
    Expected<QList<Row>> query(const QString& sql, const QList<Param>& params,
                               const QList<ValueType>& columns,
                               const std::function<void(qsizetype)>& progress = {});
    // query() handing each row to `sink` as it is read instead of keeping them
    // all: how many rows came, or why the query failed.
    Expected<qint64> queryEach(const QString& sql, const QList<Param>& params,
                               const QList<ValueType>& columns, const RowSink& sink,
                               const std::function<void(qsizetype)>& progress = {});
    // execute() as a value: how many rows the statement touched, or why it failed.
    Expected<qint64> run(const QString& sql, const QList<Param>& params);
    // run() of `count` parameters handed over by `paramAt`, called for each in turn.
    Expected<qint64> run(const QString& sql, qsizetype count, const ParamAt& paramAt);

private:
    void succeed(int code = 0, qint64 rows = 0);
    int fail(const odbc::Error& error);
    // Ends the transaction when no change is pending in it.
    bool endIfIdle(odbc::Error& error);
    // After a read, ends the transaction when it is idle, or turns automatic
    // commit off again after a `stepped` read; false, with the reason in
    // `error`, when the read or the ending failed.
    bool endRead(bool read, odbc::Error& error, bool stepped = false);
    Failure failure(const odbc::Error& error);
    // Whether statements may run now, connecting again where the server dropped
    // the connection; otherwise `error` tells why not.
    bool usable(odbc::Error& error);
    // Connects again after the server dropped the connection: by itself, then
    // while connectAgainQuestion asks for it.
    bool connectAgainAfterLoss(odbc::Error& error);
    // Whether a statement that failed with nothing pending before it (`wasIdle`)
    // met a lost connection, which is now made again; it may then run once more.
    bool regainedAfterLoss(bool wasIdle);
    Expected<qint64> readEach(const QString& sql, const QList<Param>& params,
                              const QList<ValueType>& columns, const RowSink& sink,
                              const std::function<void(qsizetype)>& progress);
    // Prepares (once for the same text), binds and executes a write.
    bool write(const QString& sql, qsizetype count, const ParamAt& paramAt, qint64& rows,
               odbc::Error& error);
    // Ends whatever transaction the driver or the database holds and checks
    // automatic commit; connects again where that fails. False when neither worked.
    bool settle(odbc::Error& error);
    bool endDriversTransaction();
    bool autoCommitAsSet(odbc::Error& error);
    bool reconnect(odbc::Error& error);

    std::unique_ptr<odbc::Connection> connection_;
    std::unique_ptr<SqlDialect> dialect_;
    int sqlCode_ = 0;
    int sqlDbCode_ = 0;
    qint64 sqlNRows_ = 0;
    QString sqlErrText_;
    QString sqlState_;
    bool changePending_ = false;  // a statement has written since the last commit or rollback
    bool reconnectBeforeWrite_ = false;  // a write was refused as the connection only reads
    QString connectString_;
    std::optional<DatabaseFile> file_;            // the database file as connected
    std::unique_ptr<odbc::Statement> lastWrite_;  // the last INSERT, UPDATE or DELETE, prepared
    QString lastWriteSql_;
};

}  // namespace pelx
