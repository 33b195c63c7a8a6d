/*
 * Runs the benchmark's reads and its card insert directly on PostgreSQL through one libpq
 * connection, which open has to establish first. Reads go through readAll, handed as a callback to
 * the shared timing functions; values cross as text in both directions and are converted here. The
 * save prepares an insert, streams the cards through pipeline mode inside a transaction, commits,
 * and deletes the cards again after the clock has stopped.
 */
#include "libpq_side.h"

#include "figures.h"
#include "measure.h"

#include <libpq-fe.h>

#include <QElapsedTimer>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

// Results of the pipeline are read after this many inserts, so that neither
// side's buffers fill while the other waits.
constexpr qsizetype kPipelineRows = 1000;
// PQprepare, the pipelined sends and DEALLOCATE share this name. DEALLOCATE uses it unquoted,
// which the server folds to lower case, so a name with capitals would no longer match.
constexpr char kInsertName[] = "insert_card";

// Lets a unique_ptr clear the result on every way out, early returns included.
struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, ResultFree>;

// The view points into the result's own memory and is valid until that result is cleared.
QByteArrayView bytesOf(const PGresult* result, int row, int column) {
    return QByteArrayView(PQgetvalue(result, row, column), PQgetlength(result, row, column));
}

QVariant valueAt(const PGresult* result, int row, int column, ValueType type) {
    // Must be asked first: libpq returns an empty string for a NULL, which would otherwise look
    // like empty text.
    if (PQgetisnull(result, row, column)) return QVariant();
    const QByteArrayView text = bytesOf(result, row, column);
    switch (type) {
        case ValueType::Char:
            return QString::fromUtf8(text);
        case ValueType::Long:
            // Parsing stops at the zero byte that libpq puts after each value.
            return int(std::strtol(text.data(), nullptr, 10));
        case ValueType::Decimal:
            // Text that doesn't parse becomes a default Decimal instead of an error.
            return QVariant::fromValue(pelx::Decimal::fromText(text).value_or(pelx::Decimal{}));
        case ValueType::Date:
            return dateOfText(text);
    }
    return QVariant();
}

// A card's values as the text the server reads for their columns; NULL as no text.
struct CardTexts {
    // Owns the bytes that the pointers in values refer to, so the object has to exist until the
    // send call returns.
    std::vector<QByteArray> texts;
    std::vector<const char*> values;

    explicit CardTexts(const QVariantList& card) {
        const QList<ValueType>& types = cardColumns().types;
        texts.resize(size_t(card.size()));
        // New entries are null pointers, which libpq sends as NULL, so skipping a column is
        // enough. An empty text still gets a valid pointer and stays an empty string.
        values.resize(size_t(card.size()));
        for (qsizetype c = 0; c < card.size(); ++c) {
            const QVariant& value = card[c];
            if (!value.isValid() || value.isNull()) continue;
            switch (types[c]) {
                case ValueType::Char:
                    texts[size_t(c)] = value.toString().toUtf8();
                    break;
                case ValueType::Long:
                    texts[size_t(c)] = QByteArray::number(value.toInt());
                    break;
                case ValueType::Decimal:
                    texts[size_t(c)] = value.value<pelx::Decimal>().toText();
                    break;
                case ValueType::Date:
                    texts[size_t(c)] = value.toDate().toString(Qt::ISODate).toLatin1();
                    break;
            }
            values[size_t(c)] = texts[size_t(c)].constData();
        }
    }
};

QString insertCardStatement() {
    QStringList names, marks;
    for (const QString& name : cardColumns().names) {
        names << u'"' + name + u'"';
        // The size is read before the append, so numbering starts at $1; three columns give $1,
        // $2, $3, in the order CardTexts fills its values.
        marks << u"$%1"_s.arg(marks.size() + 1);
    }
    return u"INSERT INTO \"固定资产\" ("_s + names.join(u", "_s) + u") VALUES ("_s +
           marks.join(u", "_s) + u')';
}

}  // namespace

LibpqSide::~LibpqSide() {
    // Needed after a failed connect as well, since libpq still hands out a connection object then.
    PQfinish(connection_);
}

bool LibpqSide::open(const pelx::ServerAddress& server, const QString& password, QString& error) {
    // These arrays need names because the parameter list keeps bare pointers into them until the
    // connect call returns.
    const QByteArray host = server.host.toUtf8(), port = QByteArray::number(server.port),
                     database = server.database.toUtf8(), user = server.user.toUtf8(),
                     secret = password.toUtf8(), sslmode = server.sslmode.toUtf8();
    // Keys and values pair up by position and both end with a null pointer. The client encoding
    // matches the UTF-8 conversions used for text here.
    const char* keys[] = {"host",     "port",    "dbname",          "user",
                          "password", "sslmode", "client_encoding", nullptr};
    const char* values[] = {host.constData(),
                            port.constData(),
                            database.constData(),
                            user.constData(),
                            secret.constData(),
                            sslmode.constData(),
                            "UTF8",
                            nullptr};
    // The final 0 makes libpq take the database name literally, not expand it as a connection
    // string.
    connection_ = PQconnectdbParams(keys, values, 0);
    return PQstatus(connection_) == CONNECTION_OK || fail(error);
}

// Returns false so that callers can write a test followed by || fail(error). The message is that
// of the connection's latest operation, so call it before issuing another.
bool LibpqSide::fail(QString& error) const {
    error = QString::fromUtf8(PQerrorMessage(connection_)).trimmed();
    return false;
}

// For statements without rows; a query that returns rows has another status and counts as failed.
bool LibpqSide::exec(const QString& sql, QString& error) {
    const PgResult result(PQexec(connection_, sql.toUtf8().constData()));
    return PQresultStatus(result.get()) == PGRES_COMMAND_OK || fail(error);
}

// PQexec gathers the whole result before the first row is converted. The types fix how many
// columns are read and in which order; rows are appended to whatever the list holds.
bool LibpqSide::readAll(const QString& sql, const QList<ValueType>& types, QList<pelx::Row>& rows,
                        QString& error) {
    const PgResult result(PQexec(connection_, sql.toUtf8().constData()));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) return fail(error);
    const int count = PQntuples(result.get());
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        pelx::Row row;
        row.reserve(types.size());
        for (qsizetype c = 0; c < types.size(); ++c)
            row.append(valueAt(result.get(), r, int(c), types[c]));
        rows.append(std::move(row));
    }
    return true;
}

ReadAll LibpqSide::reader() {
    // The callback captures this object and must not outlive it.
    return
        [this](const QString& sql, const QList<pelx::ValueType>& types, QList<QVariantList>& rows,
               QString& error) { return readAll(sql, types, rows, error); };
}

std::optional<double> LibpqSide::stats(QString& error) {
    return timedStats(reader(), error);
}

std::optional<double> LibpqSide::allocation(QString& error) {
    return timedAllocation(reader(), error);
}

// Sends a block of inserts and a sync point, then reads each insert's result.
bool LibpqSide::insertAll(const QList<QVariantList>& cards, QString& error) {
    // Expects the statement to be prepared and the transaction begun, as save does.
    if (PQenterPipelineMode(connection_) != 1) return fail(error);
    bool ok = true;
    for (qsizetype first = 0; ok && first < cards.size(); first += kPipelineRows) {
        // With 2500 cards the blocks are 0 to 999, 1000 to 1999 and 2000 to 2499.
        const qsizetype end = qMin(cards.size(), first + kPipelineRows);
        for (qsizetype r = first; ok && r < end; ++r) {
            const CardTexts card(cards[r]);
            // Null lengths and formats mean zero-terminated text. libpq copies the values into its
            // send buffer, so the card may go at the end of each pass.
            ok = PQsendQueryPrepared(connection_, kInsertName, int(card.values.size()),
                                     card.values.data(), nullptr, nullptr, 0) == 1;
        }
        // Flushes the block and marks where the server resumes after an error; inserts between a
        // failed one and this point are skipped.
        ok = ok && PQpipelineSync(connection_) == 1;
        qsizetype read = first;
        for (; ok && read < end; ++read) {
            const PgResult result(PQgetResult(connection_));
            ok = PQresultStatus(result.get()) == PGRES_COMMAND_OK;
            // Taken from the result, because further results are read before the caller sees the
            // error.
            if (!ok) error = QString::fromUtf8(PQresultErrorMessage(result.get())).trimmed();
            while (PGresult* rest = PQgetResult(connection_)) PQclear(rest);
        }
        // After a failure the inserts left each give an aborted result and an
        // end; the sync point's own result ends the block.
        for (qsizetype ends = 0; ends <= end - read;) {
            PGresult* result = PQgetResult(connection_);
            if (!result) {
                ++ends;
                continue;
            }
            const bool synced = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
            PQclear(result);
            if (synced) break;
        }
    }
    // Leaving needs all results consumed, and PQexec isn't allowed until then. An earlier insert
    // error takes precedence over this one.
    if (PQexitPipelineMode(connection_) != 1 && ok) return fail(error);
    return ok;
}

std::optional<double> LibpqSide::save(int first, int count, QString& error) {
    const QList<QVariantList> cards = newCards(first, count);
    QElapsedTimer timer;
    timer.start();
    bool ok = exec(u"BEGIN"_s, error);
    if (ok) {
        // No parameter types are given, so the server infers them from the target columns.
        const PgResult prepared(PQprepare(connection_, kInsertName,
                                          insertCardStatement().toUtf8().constData(), 0, nullptr));
        ok = PQresultStatus(prepared.get()) == PGRES_COMMAND_OK || fail(error);
    }
    ok = ok && insertAll(cards, error) && exec(u"COMMIT"_s, error);
    const double ms = msSince(timer);
    QString ignored;
    // Uses a separate string so the first error survives.
    if (!ok) exec(u"ROLLBACK"_s, ignored);
    // Prepared statements belong to the session and outlast a rollback, so without this the next
    // save could not prepare the same name.
    exec(u"DEALLOCATE "_s + QString::fromLatin1(kInsertName), ignored);
    if (!ok) return std::nullopt;
    // Runs after the time was taken; if the cards can't be removed, the run counts as failed.
    if (!exec(deleteNewCards(first), error)) return std::nullopt;
    return ms;
}

std::optional<double> LibpqSide::cardOpen(QString& error) {
    return timedCardOpen(reader(), error);
}

}  // namespace bench
