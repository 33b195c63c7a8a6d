/*
 * Drives the program's own transaction and data stores through the work its windows do, and times
 * it. One of the connect calls comes first, as the figures share the one transaction object.
 * Reading figures build a fresh store, bind it, retrieve and, where the window shows totals, sum
 * them; a save fills a store, updates, commits and then cleans up.
 */
#include "program_side.h"

#include "dataview/core/data_store.h"
#include "dataview/core/report_data.h"
#include "figures.h"
#include "measure.h"
#include "model/view_catalog.h"
#include "register_file.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

namespace bench {
bool ProgramSide::connect(const QString& path, QString& error) {
    return connectWith(connectString(path), error);
}

bool ProgramSide::connectWith(const QString& connectString, QString& error) {
    sqlca_.dbms = u"ODBC"_s;
    sqlca_.autoCommit = false;
    sqlca_.dbParm = u"ConnectString='%1'"_s.arg(connectString);
    // The transaction's calls report success as 0, unlike the Result objects, which test true.
    if (sqlca_.connect() == 0) return true;
    error = sqlca_.sqlErrText();
    return false;
}

// As a window opens its view: bound to sqlca (its drop-down lists retrieve
// then) and retrieved.
bool ProgramSide::retrieve(pelx::DataStore& store, const QVariantList& arguments, QString& error) {
    pelx::Result bound = store.setTransObject(&sqlca_);
    // A failed binding skips the retrieval and passes its own failure on, so one check below
    // handles both.
    const pelx::Expected<int> rows =
        bound ? store.retrieve(arguments) : pelx::Expected<int>(bound.failure());
    if (rows) return true;
    error = rows.error();
    return false;
}

// The statistics window's retrieval: every asset with its computed figures for
// the report date, and the four totals of its last line.
std::optional<double> ProgramSide::stats(QString& error) {
    // The clock starts before the store is built, so its set-up and binding count as well.
    QElapsedTimer timer;
    timer.start();
    pelx::DataStore statistics(*pelx::findView(u"dw_pelxtj"_s), pelx::viewLookup());
    if (!retrieve(statistics, {reportDate()}, error)) return std::nullopt;
    const pelx::ReportData report(statistics);
    // The sums are discarded; only the time to work them out matters.
    for (const QString& column : {u"原值"_s, u"lj"_s, u"by"_s, u"jz"_s}) report.sum(column);
    return msSince(timer);
}

// The allocation window's retrieval: the grouped sums, their groups, subtotals
// and grand totals.
std::optional<double> ProgramSide::allocation(QString& error) {
    QElapsedTimer timer;
    timer.start();
    pelx::DataStore allocation(*pelx::findView(u"dw_zjfp"_s), pelx::viewLookup());
    if (!retrieve(allocation, {}, error)) return std::nullopt;
    const pelx::ReportData report(allocation);
    for (const QString& column : {u"原值"_s, u"累计折旧"_s, u"本月折旧"_s}) {
        // Each column is summed once per group level for the subtotals, then without a level for
        // the grand total.
        for (int group = 0; group < report.groups().size(); ++group) report.sum(column, group);
        report.sum(column);
    }
    return msSince(timer);
}

std::optional<double> ProgramSide::save(int first, int count, QString& error) {
    pelx::DataStore card(*pelx::findView(u"dw_pelxk"_s), pelx::viewLookup());
    if (const pelx::Result bound = card.setTransObject(&sqlca_); !bound) {
        error = bound.error();
        return std::nullopt;
    }
    for (const QVariantList& values : newCards(first, count)) {
        const pelx::Expected<int> row = card.insertRow(0);
        // `typed` starts as the outcome of inserting the row, so a failed insert skips the loop
        // and `*row` is not touched.
        pelx::Result typed = row.result();
        for (qsizetype c = 0; typed && c < values.size(); ++c)
            typed = card.setItem(*row, int(c) + 1, values[c]);
        if (!typed) {
            error = typed.error();
            return std::nullopt;
        }
    }
    QElapsedTimer timer;
    timer.start();
    if (const pelx::Result saved = card.update(); !saved) {
        error = saved.error();
        // Ends the failed transaction, so that its partial work does not linger on the shared
        // connection.
        sqlca_.rollback();
        return std::nullopt;
    }
    if (sqlca_.commit() != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    // The time is fixed here, before the cards are removed. Automatic commit is off, so that
    // delete needs a commit of its own.
    const double ms = msSince(timer);
    if (sqlca_.execute(deleteNewCards(first), {}) != 0 || sqlca_.commit() != 0) {
        error = sqlca_.sqlErrText();
        return std::nullopt;
    }
    return ms;
}

// Opening the card window.
std::optional<double> ProgramSide::cardOpen(QString& error) {
    QElapsedTimer timer;
    timer.start();
    pelx::DataStore card(*pelx::findView(u"dw_pelxk"_s), pelx::viewLookup());
    if (!retrieve(card, {}, error)) return std::nullopt;
    return msSince(timer);
}

}  // namespace bench
