#pragma once

#include "db/transaction.h"
#include "register/register_target.h"

namespace pelx {

// A register written to a database on a server through the program's own ODBC
// layer, in one transaction: nothing is there until commit().
class ServerRegister : public RegisterTarget {
public:
    // Connects with an ODBC connection string; false with the driver's reason.
    bool connect(const QString& connectString);
    // Runs a script of statements separated by ";" at a line's end.
    bool execute(const QString& sql) override;
    bool insert(const QString& table, const QStringList& columns,
                const QList<QVariantList>& rows) override;
    // How many rows `table` holds, -1 when it could not be read.
    qint64 rowCount(const QString& table);
    bool commit();
    QString lastError() const override { return lastError_; }
    Transaction& transaction() { return sqlca_; }

private:
    bool fail(const QString& context);

    Transaction sqlca_;
    QString lastError_;
};

}  // namespace pelx
