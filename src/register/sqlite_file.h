#pragma once

#include "register/register_target.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct sqlite3;

namespace pelx {

// A database file written through the SQLite C API. Values are bound, never part
// of the SQL text: QString as text, int as integer, pelx::Decimal as its two-place
// text, QDate as 'YYYY-MM-DD' (the form the ODBC driver reads back as a date), an
// invalid QVariant as NULL.
class SqliteFile : public RegisterTarget {
public:
    SqliteFile() = default;
    ~SqliteFile() override;
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Opens or creates the file; a failure's text is SQLite's alone, without the path.
    bool open(const QString& path);
    // Opens an existing file for reading only.
    bool openToRead(const QString& path);
    void close();
    // One or more statements without parameters.
    bool execute(const QString& sql) override;
    bool insert(const QString& table, const QStringList& columns,
                const QList<QVariantList>& rows) override;

    // Whether the file holds `table`.
    bool hasTable(const QString& table);

    // Every row of `table`, each value as the text SQLite holds (NULL as an
    // invalid QVariant), handed to `batch` a block of rows at a time with the
    // table's column names; stops when `batch` returns false.
    using Batch = std::function<bool(const QStringList& columns, const QList<QVariantList>& rows)>;
    bool readEach(const QString& table, const Batch& batch);

    QString lastError() const override { return lastError_; }

private:
    bool fail(const QString& context);

    sqlite3* db_ = nullptr;
    QString lastError_;
};

}  // namespace pelx
