#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace pelx {

// What makes one asset card of a written register; the stored depreciation
// columns are worked out from it.
struct AssetFacts {
    QString number;
    QString name;
    QString categoryCode;
    QString categoryName;
    QString model;
    QString department;
    QString acquisition;
    QString location;
    QString state;
    int life;         // years
    int monthsInUse;  // months between the start and the month of asOf
    int startDay;
    QString cost;
    QString method;
    QString expense;
    QString rate;
};

// The day `day` (or the month's last) of the month `months` before that of `asOf`.
QDate monthsBefore(const QDate& asOf, int months, int day);

// The columns of 固定资产 that assetRow() fills, in its order.
const QStringList& assetColumns();

// The row of one asset as of `asOf`. Depreciation starts in the month after the
// asset is put into use and ends with its useful life; the monthly amount is the
// cost less the residual rate, spread evenly over the life in months.
QVariantList assetRow(const AssetFacts& a, const QDate& asOf);

}  // namespace pelx
