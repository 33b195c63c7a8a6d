#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace pelx {

// Where a new register is written: a database file or a database on a server.
// Values are bound, never part of the SQL text: QString as text, int as integer,
// pelx::Decimal as its two places, QDate as a date, an invalid QVariant as NULL.
class RegisterTarget {
public:
    virtual ~RegisterTarget() = default;
    // One or more statements without parameters.
    virtual bool execute(const QString& sql) = 0;
    virtual bool insert(const QString& table, const QStringList& columns,
                        const QList<QVariantList>& rows) = 0;
    virtual QString lastError() const = 0;
};

}  // namespace pelx
