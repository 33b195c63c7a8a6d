#pragma once

#include "db/transaction.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace pelx {
class DataStore;
}

namespace bench {

// The figures worked through the program's own code: its transaction object
// (automatic commit off, as the program connects) and the data stores of the
// views with their computed fields, groups and sums. Each returns the milliseconds of the work
// the user waits for, or nothing with the reason in `error`.
class ProgramSide {
public:
    bool connect(const QString& path, QString& error);
    // The same through an ODBC connection string of any driver.
    bool connectWith(const QString& connectString, QString& error);

    std::optional<double> stats(QString& error);
    std::optional<double> allocation(QString& error);
    // Saves `count` new asset cards numbered from `first` by one update and one
    // commit; typing them into the store is not timed, removing them afterwards neither.
    std::optional<double> save(int first, int count, QString& error);
    std::optional<double> cardOpen(QString& error);

    pelx::Transaction& transaction() { return sqlca_; }
    // As a window opens its view: bound to the transaction and retrieved.
    bool retrieve(pelx::DataStore& store, const QVariantList& arguments, QString& error);

private:
    pelx::Transaction sqlca_;
};

}  // namespace bench
