#pragma once

#include "db/transaction.h"
#include "read_figures.h"

#include <QList>
#include <QString>

#include <optional>

struct sqlite3;

namespace bench {
struct Columns;
}

namespace bench {

// The same work done with the SQLite C API directly on the same file: the storage
// engine's limit. Every read keeps the rows as the same values the program's
// store holds (QString, int, pelx::Decimal, QDate), as any program showing them must.
class LimitSide {
public:
    LimitSide() = default;
    ~LimitSide();
    LimitSide(const LimitSide&) = delete;
    LimitSide& operator=(const LimitSide&) = delete;

    bool open(const QString& path, QString& error);

    std::optional<double> stats(QString& error);
    std::optional<double> allocation(QString& error);
    // `count` prepared inserts in one transaction, removed again untimed.
    std::optional<double> save(int first, int count, QString& error);
    // The cards given, each the values of the card's columns, the same way.
    std::optional<double> insert(const QList<QVariantList>& cards, QString& error);
    std::optional<double> cardOpen(QString& error);

    // The bytes of the values of `columns` as UTF-8 text, summed over the
    // register, and its row count.
    bool textBytes(const Columns& columns, qint64& bytes, qint64& rows, QString& error);

private:
    ReadAll reader();
    bool readAll(const QString& sql, const QList<pelx::ValueType>& types, QList<pelx::Row>& rows,
                 QString& error) const;
    bool fail(QString& error) const;

    sqlite3* db_ = nullptr;
};

}  // namespace bench
