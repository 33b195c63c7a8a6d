#pragma once

#include "db/value_type.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

// What both sides of the benchmark read: the columns and statements of the
// statistics, the allocation table and the asset card.
namespace bench {

struct Columns {
    QStringList names;
    QList<pelx::ValueType> types;
};

// The fifteen columns of the statistics; the depreciation inputs by position.
const Columns& statsColumns();
enum StatsInput { kLife = 9, kStart = 10, kCost = 11, kMethod = 12, kRate = 14 };
// The asset card's nineteen columns, as its view defines them.
const Columns& cardColumns();

QString selectOf(const Columns& columns);
QString allocationSelect();
const QList<pelx::ValueType>& allocationTypes();

// The day the statistics are reported for, the same in every run.
QDate reportDate();

// The statistics' four figures of one row of statsColumns() added to `totals`:
// the report's arithmetic written out plainly, with no empty cells to care for.
void addStatsFigures(const QVariantList& row, const QDate& rq, std::array<double, 4>& totals);

// "yyyy-mm-dd" read by hand: QDate::fromString with a format costs more than the
// whole rest of the row.
QDate dateOfText(QByteArrayView text);

// The new cards a save writes: the generated assets numbered from `first`, with
// the values of the card's columns.
QList<QVariantList> newCards(int first, int count);
// Removes what a save from `first` wrote.
QString deleteNewCards(int first);

}  // namespace bench
