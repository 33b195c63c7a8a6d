#pragma once

#include "db/server_connection.h"
#include "db/transaction.h"
#include "read_figures.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

struct pg_conn;

namespace bench {

// The same work done with libpq directly on the same server: the database's
// limit. Reads take the whole result as text, as the server sends it, and keep
// the rows as the same values the program's store holds; the save sends prepared
// single-row inserts in pipeline mode, so that no insert waits for the one before.
class LibpqSide {
public:
    LibpqSide() = default;
    ~LibpqSide();
    LibpqSide(const LibpqSide&) = delete;
    LibpqSide& operator=(const LibpqSide&) = delete;

    bool open(const pelx::ServerAddress& server, const QString& password, QString& error);

    std::optional<double> stats(QString& error);
    std::optional<double> allocation(QString& error);
    // `count` new cards numbered from `first` in one transaction, removed again untimed.
    std::optional<double> save(int first, int count, QString& error);
    std::optional<double> cardOpen(QString& error);

    // Runs one statement without parameters and without rows.
    bool exec(const QString& sql, QString& error);

private:
    ReadAll reader();
    bool readAll(const QString& sql, const QList<pelx::ValueType>& types, QList<pelx::Row>& rows,
                 QString& error);
    bool insertAll(const QList<QVariantList>& cards, QString& error);
    bool fail(QString& error) const;

    pg_conn* connection_ = nullptr;
};

}  // namespace bench
