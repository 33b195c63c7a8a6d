/*
 * Turns the rows of an asset store into schedule rows in two steps. The store is first read into
 * plain asset records, which can be narrowed to a choice and asked for the latest end of life;
 * then each asset's monthly schedule is computed and laid out in one of two shapes. Cells are
 * placed purely by position, so their order here must match the column order of the schedule
 * views.
 */
#include "model/schedule_rows.h"

#include "dataview/core/data_store.h"
#include "depreciation/schedule.h"
#include "depreciation/schedule_totals.h"
#include "model/depreciation_values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QVariant monthText(const std::optional<QDate>& month) {
    return month ? QVariant(month->toString(u"yyyy-MM"_s)) : QVariant();
}

// What both shapes begin a row with.
QVariantList assetValues(const ScheduleAsset& asset) {
    return {asset.code,
            asset.name,
            asset.category,
            asset.department,
            monthText(lastDepreciationMonth(asset.inputs)),
            monthText(fullyDepreciatedMonth(asset.inputs))};
}

void appendMonthRows(RowBuffer& rows, const ScheduleAsset& asset,
                     const std::vector<ScheduleMonth>& schedule) {
    // The six asset values get three places inserted at 4, 5 and 6, which moves the two closing
    // months to 7 and 8. The list is then reused, with only those three cells changing per month.
    // An asset with an empty schedule adds no row.
    QVariantList values = assetValues(asset);
    values.insert(4, QVariant());
    values.insert(5, QVariant());
    values.insert(6, QVariant());
    for (const ScheduleMonth& month : schedule) {
        values[4] = month.month.toString(u"yyyy-MM"_s);
        values[5] = figureCell(month.figures.by);
        values[6] = figureCell(month.figures.jz);
        rows.append(values);
    }
}

void appendAssetRow(RowBuffer& rows, const ScheduleAsset& asset,
                    const std::vector<ScheduleMonth>& schedule) {
    QVariantList values = assetValues(asset);
    // Room for two cells per month and the total: twelve months give 6 + 24 + 1 = 31 cells.
    values.reserve(values.size() + qsizetype(schedule.size()) * 2 + 1);
    // The cells carry no month, so the schedule must cover the same months, in the same order, as
    // the view was built for. Even an empty schedule leaves one row here.
    for (const ScheduleMonth& month : schedule)
        values << figureCell(month.figures.by) << figureCell(month.figures.jz);
    values << periodDepreciation(schedule);
    rows.append(values);
}

}  // namespace

QList<ScheduleAsset> scheduleAssets(const DataStore& store) {
    QList<ScheduleAsset> assets;
    assets.reserve(store.rowCount());
    const auto at = [&](const QString& column) { return store.columnNumber(column); };
    const int code = at(u"固定资产编号"_s), name = at(u"固定资产名称"_s),
              category = at(u"类别名称"_s), department = at(u"部门名称"_s),
              start = at(u"开始使用日期"_s), life = at(u"使用年限"_s), value = at(u"原值"_s),
              rate = at(u"折旧率"_s), method = at(u"折旧方法"_s);
    // Rows of the store count from 1, so the last one is rowCount() itself.
    for (int row = 1; row <= store.rowCount(); ++row) {
        const auto item = [&](int column) { return store.item(row, column); };
        assets.append({item(code).toString(),
                       item(name).toString(),
                       item(category).toString(),
                       item(department).toString(),
                       {item(start).toDate(), intOf(item(life)), amountOf(item(value)),
                        amountOf(item(rate)), textOf(item(method))}});
    }
    return assets;
}

QList<ScheduleAsset> chosenAssets(const QList<ScheduleAsset>& assets, const AssetChoice& choice) {
    QList<ScheduleAsset> chosen;
    for (const ScheduleAsset& asset : assets) {
        // Matching is by exact text and keeps the input order. Assets that share a code are all
        // kept by One.
        switch (choice.kind) {
            case AssetChoice::All:
                chosen << asset;
                break;
            case AssetChoice::Category:
                if (asset.category == choice.value) chosen << asset;
                break;
            case AssetChoice::Department:
                if (asset.department == choice.value) chosen << asset;
                break;
            case AssetChoice::One:
                if (asset.code == choice.value) chosen << asset;
                break;
        }
    }
    return chosen;
}

std::optional<QDate> longestLifeEnd(const QList<ScheduleAsset>& assets) {
    std::optional<QDate> latest;
    for (const ScheduleAsset& asset : assets) {
        const std::optional<QDate> last = lastDepreciationMonth(asset.inputs);
        // Assets without a last month are passed over, and the first one found is taken without a
        // comparison.
        if (last && (!latest || *last > *latest)) latest = last;
    }
    return latest;
}

std::optional<RowBuffer> scheduleRows(const QList<ScheduleAsset>& assets, const QDate& from,
                                      const QDate& to, ScheduleShape shape,
                                      const std::function<bool(int done)>& progress) {
    RowBuffer rows;
    for (qsizetype i = 0; i < assets.size(); ++i) {
        const std::vector<ScheduleMonth> schedule =
            depreciationSchedule(assets[i].inputs, from, to);
        if (shape == ScheduleShape::AssetAndMonth)
            appendMonthRows(rows, assets[i], schedule);
        else
            appendAssetRow(rows, assets[i], schedule);
        // Asked after the asset's rows are in. A refusal drops everything made so far, even after
        // the last asset; without a callback the loop runs to the end.
        if (progress && !progress(int(i + 1))) return std::nullopt;
    }
    return rows;
}

}  // namespace pelx
