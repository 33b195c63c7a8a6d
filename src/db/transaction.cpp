#include "db/transaction.h"

#include "db/odbc/catalog.h"
#include "db/odbc/connection.h"
#include "db/odbc/row_reader.h"
#include "db/odbc/statement.h"
#include "db/sqlite_memory_statistics.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

// The ODBC connection string is the quoted value of the ConnectString key.
std::optional<QString> connectStringOf(const QString& dbParm) {
    static const QRegularExpression key(u"ConnectString\\s*=\\s*'([^']*)'"_s,
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = key.match(dbParm);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

bool bindAll(odbc::Statement& statement, qsizetype count, const ParamAt& paramAt,
             odbc::Error& error) {
    for (qsizetype i = 0; i < count; ++i) {
        const ParamRef param = paramAt(i);
        if (!statement.bindParameter(int(i) + 1, param.type, *param.value, error)) return false;
    }
    return true;
}

ParamAt inList(const QList<Param>& params) {
    return [&params](qsizetype i) { return ParamRef{params[i].type, &params[i].value}; };
}

bool bindAll(odbc::Statement& statement, const QList<Param>& params, odbc::Error& error) {
    return bindAll(statement, params.size(), inList(params), error);
}

std::unique_ptr<odbc::Statement> prepare(odbc::Connection& connection, const QString& sql,
                                         const QList<Param>& params, odbc::Error& error) {
    std::unique_ptr<odbc::Statement> statement = odbc::Statement::prepare(connection, sql, error);
    if (!statement || !bindAll(*statement, params, error)) return nullptr;
    return statement;
}

odbc::Error notConnected() {
    return odbc::Error::ofText(u"the transaction object is not connected"_s);
}

// SQLSTATE 08S01, communication link failure, as the driver reports a statement
// on a connection it knows lost.
odbc::Error connectionLost() {
    return odbc::Error{{odbc::Diagnostic{
        u"08S01"_s, 0,
        u"the connection to the database server was lost; nothing was committed"_s}}};
}

Failure failureOf(const odbc::Error& error) {
    return Failure{error.text(), error.nativeCode(), error.sqlState()};
}

}  // namespace

Transaction::Transaction() : dialect_(SqlDialect::forDbms(u"SQLite"_s)) {}

Transaction::~Transaction() = default;

int Transaction::connect() {
    const std::optional<QString> connectString = connectStringOf(dbParm);
    if (!connectString)
        return fail(odbc::Error::ofText(u"no ConnectString='...' in dbParm \"%1\""_s.arg(dbParm)));
    lastWrite_.reset();
    connection_.reset();
    switchOffSqliteMemoryStatistics();
    odbc::Error error;
    std::unique_ptr<odbc::Connection> connection = odbc::Connection::open(*connectString, error);
    QString dbmsName;
    QString databaseName;
    if (!connection || !connection->setAutoCommit(autoCommit, error) ||
        !connection->dbmsName(dbmsName, error) || !connection->databaseName(databaseName, error))
        return fail(error);
    connection_ = std::move(connection);
    connectString_ = *connectString;
    changePending_ = false;
    reconnectBeforeWrite_ = false;
    dialect_ = SqlDialect::forDbms(dbmsName);
    file_ = dialect_->keepsDatabaseInFile() ? DatabaseFile::at(databaseName) : std::nullopt;
    succeed();
    return sqlCode_;
}

int Transaction::disconnect() {
    if (!connection_) return fail(notConnected());
    lastWrite_.reset();
    connection_.reset();
    succeed();
    return sqlCode_;
}

// A commit that meets another program's lock fails with the changes still pending
// and the locks taken for them held; rolling back releases them. One that meets a
// full disk or an I/O error has been rolled back by SQLite itself.
int Transaction::commit() {
    if (!connection_) return fail(notConnected());
    // The driver commits a lost connection without a word, the changes gone with it.
    if (changePending_ && connection_->isDead()) return fail(connectionLost());
    odbc::Error error;
    if (!connection_->commit(error)) {
        odbc::Error ignored;
        if (settle(ignored)) changePending_ = false;
        return fail(error);
    }
    changePending_ = false;
    succeed();
    return sqlCode_;
}

int Transaction::rollback() {
    if (!connection_) return fail(notConnected());
    odbc::Error error;
    if (!settle(error)) return fail(error);
    changePending_ = false;
    succeed();
    return sqlCode_;
}

bool Transaction::endIfIdle(odbc::Error& error) {
    if (changePending_ || autoCommit) return true;
    return settle(error);
}

bool Transaction::endRead(bool read, odbc::Error& error, bool stepped) {
    odbc::Error ending;
    const bool ended = stepped ? connection_->setAutoCommit(false, ending) : endIfIdle(ending);
    if (read && !ended) error = ending;
    return read && ended;
}

bool Transaction::settle(odbc::Error& error) {
    if (!connection_->rollback(error) && !endDriversTransaction()) return reconnect(error);
    return autoCommitAsSet(error) || reconnect(error);
}

// SQLite ends a transaction by itself when a statement or a commit meets a full
// disk or an I/O error. The SQLite driver still believes it open: its rollback
// fails ("cannot rollback - no transaction is active"), it begins no other, so
// that every later statement would be committed on its own, and it refuses to
// disconnect. A transaction opened for it to end brings the two together again.
bool Transaction::endDriversTransaction() {
    const QString begin = dialect_->beginTransaction();
    if (begin.isEmpty()) return false;
    odbc::Error ignored;
    std::unique_ptr<odbc::Statement> statement =
        odbc::Statement::prepare(*connection_, begin, ignored);
    const bool begun = statement && statement->execute(ignored);
    statement.reset();
    return begun && connection_->rollback(ignored);
}

// The driver switches automatic commit on before it ends the open transaction;
// when the ending fails, it is left on.
bool Transaction::autoCommitAsSet(odbc::Error& error) {
    bool on = false;
    if (!connection_->autoCommit(on, error)) return false;
    return on == autoCommit || connection_->setAutoCommit(autoCommit, error);
}

// With the same connect string; the connection as it was stays when the new one
// cannot be made.
bool Transaction::reconnect(odbc::Error& error) {
    std::unique_ptr<odbc::Connection> connection = odbc::Connection::open(connectString_, error);
    if (!connection || !connection->setAutoCommit(autoCommit, error)) return false;
    lastWrite_.reset();
    connection_ = std::move(connection);
    changePending_ = false;
    return true;
}

bool Transaction::usable(odbc::Error& error) {
    if (!connection_) {
        error = notConnected();
        return false;
    }
    if (file_ && !file_->unchanged()) {
        error = odbc::Error::ofText(file_->changedReason());
        return false;
    }
    return !connection_->isDead() || connectAgainAfterLoss(error);
}

bool Transaction::connectAgainAfterLoss(odbc::Error& error) {
    if (reconnect(error)) return true;
    while (connectAgainQuestion && connectAgainQuestion(failureOf(error)))
        if (reconnect(error)) return true;
    return false;
}

// Where connecting again fails, the statement's own reason stands.
bool Transaction::regainedAfterLoss(bool wasIdle) {
    if (!wasIdle || !connection_->isDead()) return false;
    odbc::Error ignored;
    return reconnect(ignored);
}

bool Transaction::isConnected() const {
    return connection_ != nullptr;
}

int Transaction::select(const QString& sql, const QList<Param>& params,
                        const QList<ValueType>& columns, QList<Row>& rows,
                        const std::function<void(qsizetype)>& progress) {
    Expected<QList<Row>> result = query(sql, params, columns, progress);
    rows = result ? std::move(result.value()) : QList<Row>();
    return sqlCode_;
}

Expected<QList<Row>> Transaction::query(const QString& sql, const QList<Param>& params,
                                        const QList<ValueType>& columns,
                                        const std::function<void(qsizetype)>& progress) {
    QList<Row> rows;
    const RowSink sink{[&rows](Row& row) { rows.append(std::move(row)); },
                       [&rows] { rows.clear(); }};
    const Expected<qint64> read = queryEach(sql, params, columns, sink, progress);
    if (!read) return read.failure();
    return rows;
}

Expected<qint64> Transaction::queryEach(const QString& sql, const QList<Param>& params,
                                        const QList<ValueType>& columns, const RowSink& sink,
                                        const std::function<void(qsizetype)>& progress) {
    odbc::Error error;
    if (!usable(error)) return failure(error);
    const bool wasIdle = !changePending_;
    Expected<qint64> read = readEach(sql, params, columns, sink, progress);
    if (read || !regainedAfterLoss(wasIdle)) return read;
    if (sink.restart) sink.restart();
    return readEach(sql, params, columns, sink, progress);
}

Expected<qint64> Transaction::readEach(const QString& sql, const QList<Param>& params,
                                       const QList<ValueType>& columns, const RowSink& sink,
                                       const std::function<void(qsizetype)>& progress) {
    odbc::Error error;
    // An idle read would end its transaction at once anyway; without parameters
    // it runs with automatic commit on, where the SQLite driver steps through
    // the result row by row (StepAPI=1) instead of first copying all of it as text.
    const bool stepped = !autoCommit && !changePending_ && params.isEmpty();
    if (stepped && !connection_->setAutoCommit(true, error)) return failure(error);
    qint64 count = 0;
    const RowSink counted{[&](Row& row) {
                              ++count;
                              sink.take(row);
                          },
                          [&] {
                              count = 0;
                              sink.restart();
                          },
                          sink.stopped};
    std::unique_ptr<odbc::Statement> statement = prepare(*connection_, sql, params, error);
    const bool read = statement && odbc::readRows(*statement, columns, counted, error, progress);
    statement.reset();
    if (!endRead(read, error, stepped)) return failure(error);
    succeed(0, count);
    return count;
}

int Transaction::selectInto(const QString& sql, const QList<Param>& params,
                            const QList<ValueType>& columns, Row& values) {
    values.clear();
    QList<Row> rows;
    if (select(sql, params, columns, rows) != 0) return sqlCode_;
    if (rows.size() > 1)
        return fail(odbc::Error::ofText(u"the singleton select returned more than one row"_s));
    if (rows.isEmpty()) {
        succeed(100);
        return sqlCode_;
    }
    values = rows.first();
    succeed(0, 1);
    return sqlCode_;
}

int Transaction::execute(const QString& sql, const QList<Param>& params) {
    (void)run(sql, params);
    return sqlCode_;
}

// A save writes row after row with the same statement: it is prepared once and
// its parameters bound once, later values copied into their buffers, as parsing
// and binding cost the driver more than executing it.
// A write that met a lost connection in automatic commit mode may have been
// committed before the loss: it is not run again.
Expected<qint64> Transaction::run(const QString& sql, const QList<Param>& params) {
    return run(sql, params.size(), inList(params));
}

Expected<qint64> Transaction::run(const QString& sql, qsizetype count, const ParamAt& paramAt) {
    odbc::Error error;
    if (!usable(error)) return failure(error);
    if (reconnectBeforeWrite_ && !changePending_) {
        if (!reconnect(error)) return failure(error);
        reconnectBeforeWrite_ = false;
    }
    const bool wasIdle = !changePending_ && !autoCommit;
    qint64 rows = 0;
    if (!write(sql, count, paramAt, rows, error) &&
        (!regainedAfterLoss(wasIdle) || !write(sql, count, paramAt, rows, error)))
        return failure(error);
    changePending_ = true;
    succeed(0, rows);
    return rows;
}

bool Transaction::write(const QString& sql, qsizetype count, const ParamAt& paramAt, qint64& rows,
                        odbc::Error& error) {
    if (!lastWrite_ || lastWriteSql_ != sql) {
        lastWrite_ = odbc::Statement::prepare(*connection_, sql, error);
        lastWriteSql_ = sql;
    }
    if (lastWrite_ && bindAll(*lastWrite_, count, paramAt, error) && lastWrite_->execute(error) &&
        lastWrite_->rowCount(rows, error))
        return true;
    lastWrite_.reset();
    if (dialect_->refusedAsReadOnly(error.nativeCode())) reconnectBeforeWrite_ = true;
    odbc::Error ignored;
    endIfIdle(ignored);
    return false;
}

int Transaction::tableNames(QStringList& names) {
    names.clear();
    odbc::Error error;
    if (!usable(error)) return fail(error);
    QStringList listed;
    if (!endRead(odbc::tableNames(*connection_, listed, error), error)) return fail(error);
    names = listed;
    succeed(0, names.size());
    return sqlCode_;
}

void Transaction::succeed(int code, qint64 rows) {
    sqlCode_ = code;
    sqlDbCode_ = 0;
    sqlNRows_ = rows;
    sqlErrText_.clear();
    sqlState_.clear();
}

int Transaction::fail(const odbc::Error& error) {
    (void)failure(error);
    return sqlCode_;
}

// The PostgreSQL driver reports some statements that met the server gone as a
// general error (HY000, "server closed the connection unexpectedly") and knows
// the connection lost only afterwards: the failure then carries 08S01,
// communication link failure, as the driver's next call on it would.
Failure Transaction::failure(const odbc::Error& error) {
    sqlCode_ = -1;
    sqlDbCode_ = error.nativeCode();
    sqlNRows_ = 0;
    sqlErrText_ = error.text();
    const bool lost = connection_ && connection_->isDead();
    sqlState_ = lost ? u"08S01"_s : error.sqlState();
    return lastFailure();
}

}  // namespace pelx
