#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3;

namespace pelx {

// A database file written through the SQLite C API. Values are bound, never part
// of the SQL text: QString as text, int as integer, pelx::Decimal as its two-place
// text, QDate as 'YYYY-MM-DD' (the form the ODBC driver reads back as a date), an
// invalid QVariant as NULL.
class SqliteFile {
public:
    SqliteFile() = default;
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Opens or creates the file; a failure's text is SQLite's alone, without the path.
    bool open(const QString& path);
    void close();
    // One or more statements without parameters.
    bool execute(const QString& sql);
    bool insert(const QString& table, const QStringList& columns, const QList<QVariantList>& rows);

    QString lastError() const { return lastError_; }

private:
    bool fail(const QString& context);

    sqlite3* db_ = nullptr;
    QString lastError_;
};

}  // namespace pelx
