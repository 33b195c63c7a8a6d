#pragma once

#include "dataview/core/row_buffer.h"
#include "depreciation/depreciation.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace pelx {

class DataStore;

// An asset of the depreciation schedule: what names it and what its figures are
// made of.
struct ScheduleAsset {
    QString code;        // 固定资产编号
    QString name;        // 固定资产名称
    QString category;    // 类别名称
    QString department;  // 部门名称
    DepreciationInputs inputs;
};

// The assets of a store of dw_pelxqd or dw_pelxtj, in its row order.
QList<ScheduleAsset> scheduleAssets(const DataStore& store);

// Which assets a schedule is made for.
struct AssetChoice {
    enum Kind { All, Category, Department, One };
    Kind kind = All;
    QString value;  // the 类别名称, the 部门名称 or the 固定资产编号
};
QList<ScheduleAsset> chosenAssets(const QList<ScheduleAsset>& assets, const AssetChoice& choice);

// The latest last month of depreciation among the assets; none when no asset has one.
std::optional<QDate> longestLifeEnd(const QList<ScheduleAsset>& assets);

enum class ScheduleShape {
    AssetAndMonth,   // dw_zjmx: one row per asset and month
    AssetsByMonths,  // dw_zjmxb: one row per asset, the months across
};

// The rows of the schedule of the months from the month of `from` to that of
// `to`, in the shape's view, asset by asset in their order. `progress` hears the
// number of assets done after each one and answers whether to go on; none once
// it said no.
std::optional<RowBuffer> scheduleRows(const QList<ScheduleAsset>& assets, const QDate& from,
                                      const QDate& to, ScheduleShape shape,
                                      const std::function<bool(int done)>& progress = {});

}  // namespace pelx
