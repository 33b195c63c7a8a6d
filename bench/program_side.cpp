#include "program_side.h"

#include "dataview/core/data_store.h"
#include "depreciation/depreciation.h"
#include "depreciation/totals.h"
#include "figures.h"
#include "model/view_catalog.h"
#include "register_file.h"

#include <QElapsedTimer>

#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace bench {
namespace {

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

std::optional<double> numberOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.value<pelx::Decimal>().toDouble();
}

pelx::DepreciationInputs inputsOf(const pelx::Row& row) {
    pelx::DepreciationInputs inputs;
    inputs.startDate = row.at(kStart).toDate();
    if (row.at(kLife).isValid()) inputs.usefulLife = row.at(kLife).toInt();
    inputs.originalValue = numberOf(row.at(kCost));
    inputs.rate = numberOf(row.at(kRate));
    if (row.at(kMethod).isValid()) inputs.method = row.at(kMethod).toString();
    return inputs;
}

}  // namespace

// With automatic commit off the driver keeps the read transaction of a select,
// and with it a lock that stops the other side's writes, until the next commit.
std::optional<double> ProgramSide::endReading(double ms, QString& error) {
    if (sqlca_.commit() == 0) return ms;
    error = sqlca_.sqlErrText();
    return std::nullopt;
}

bool ProgramSide::connect(const QString& path, QString& error) {
    sqlca_.dbms = u"ODBC"_s;
    sqlca_.autoCommit = false;
    sqlca_.dbParm = u"ConnectString='%1'"_s.arg(connectString(path));
    if (sqlca_.connect() == 0) return true;
    error = sqlca_.sqlErrText();
    return false;
}

// The statistics' block read of its fifteen columns, then per row the four
// figures of the report date and the totals line.
std::optional<double> ProgramSide::stats(QString& error) {
    QElapsedTimer timer;
    timer.start();
    QList<pelx::Row> rows;
    if (sqlca_.select(selectOf(statsColumns()), {}, statsColumns().types, rows) != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    QList<pelx::DepreciationFigures> figures;
    figures.reserve(rows.size());
    pelx::DepreciationTotals totals;
    for (const pelx::Row& row : rows) {
        figures << pelx::depreciationFigures(inputsOf(row), reportDate());
        totals.add(numberOf(row.at(kCost)), figures.last());
    }
    return endReading(msSince(timer), error);
}

// The grouped read, then the subtotals per expense category and the grand totals.
std::optional<double> ProgramSide::allocation(QString& error) {
    QElapsedTimer timer;
    timer.start();
    QList<pelx::Row> rows;
    if (sqlca_.select(allocationSelect(), {}, allocationTypes(), rows) != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    std::map<QString, std::array<double, 3>> subtotals;
    std::array<double, 3> totals = {};
    for (const pelx::Row& row : rows) {
        std::array<double, 3>& subtotal = subtotals[row.at(0).toString()];
        for (size_t c = 0; c < totals.size(); ++c) {
            const double value = numberOf(row.at(qsizetype(c) + 2)).value_or(0.0);
            subtotal[c] += value;
            totals[c] += value;
        }
    }
    return endReading(msSince(timer), error);
}

std::optional<double> ProgramSide::save(int first, int count, QString& error) {
    pelx::DataStore card(*pelx::findView(u"dw_pelxk"_s), pelx::viewLookup());
    card.setTransObject(&sqlca_);
    for (const QVariantList& values : newCards(first, count)) {
        const int row = card.insertRow(0);
        for (qsizetype c = 0; c < values.size(); ++c)
            if (const std::optional<QString> refusal = card.setItem(row, int(c) + 1, values[c])) {
                error = *refusal;
                return std::nullopt;
            }
    }
    QElapsedTimer timer;
    timer.start();
    if (card.update() != 1) {
        error = card.lastError();
        sqlca_.rollback();
        return std::nullopt;
    }
    if (sqlca_.commit() != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    const double ms = msSince(timer);
    if (sqlca_.execute(deleteNewCards(first), {}) != 0 || sqlca_.commit() != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    return ms;
}

// Opening the card window: the card view's store with its drop-down lists, bound
// and retrieved.
std::optional<double> ProgramSide::cardOpen(QString& error) {
    QElapsedTimer timer;
    timer.start();
    pelx::DataStore card(*pelx::findView(u"dw_pelxk"_s), pelx::viewLookup());
    if (card.setTransObject(&sqlca_) != 1 || card.retrieve() < 0) {
        error = card.lastError();
        return std::nullopt;
    }
    return endReading(msSince(timer), error);
}

}  // namespace bench
