/*
 * Turns the facts of one asset into a row for 固定资产. Names and values are matched by position
 * alone, so assetColumns() and assetRow() must change together. The depreciation is worked out in
 * doubles and becomes Decimal at the end, while cost and rate go in straight from their text.
 */
#include "register/asset_rows.h"

#include "db/value_type.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

QVariant money(const QString& text) {
    return QVariant::fromValue(*Decimal::fromString(text));
}

QVariant money(double value) {
    return QVariant::fromValue(Decimal::fromDouble(value));
}

// Decimal is built from hundredths, so 39 months go in as 3900.
QVariant count(int value) {
    return QVariant::fromValue(Decimal{qint64(value) * 100});
}

}  // namespace

// The day is cut to the length of the month reached: one month before 2024-03-31 with day 31 gives
// 2024-02-29.
QDate monthsBefore(const QDate& asOf, int months, int day) {
    const QDate month = asOf.addMonths(-months);
    return QDate(month.year(), month.month(), std::min(day, month.daysInMonth()));
}

const QStringList& assetColumns() {
    static const QStringList columns = {
        u"固定资产编号"_s,   u"固定资产名称"_s, u"类别编号"_s,     u"类别名称"_s,
        u"规格型号"_s,       u"部门名称"_s,     u"增加方式"_s,     u"存放地点"_s,
        u"使用状态"_s,       u"使用年限"_s,     u"开始使用日期"_s, u"原值"_s,
        u"净残值"_s,         u"折旧方法"_s,     u"已计提月数"_s,   u"尚可使用月数"_s,
        u"已掉累计折旧额"_s, u"尚可计提掉额"_s, u"折旧费用类别"_s, u"折旧率"_s};
    return columns;
}

QVariantList assetRow(const AssetFacts& a, const QDate& asOf) {
    const double cost = Decimal::fromString(a.cost)->toDouble();
    const double rate = Decimal::fromString(a.rate)->toDouble();
    const int lifeMonths = a.life * 12;
    // The starting month does not count, and the clamp covers both ends: 40 months at a life of 10
    // years give 39 of 120, 70 months at 5 years give 60 of 60, and 0 months give 0.
    const int depreciated = std::clamp(a.monthsInUse - 1, 0, lifeMonths);
    const double monthly = (1 - rate) / a.life / 12 * cost;
    return {a.number,
            a.name,
            a.categoryCode,
            a.categoryName,
            a.model,
            a.department,
            a.acquisition,
            a.location,
            a.state,
            a.life,
            monthsBefore(asOf, a.monthsInUse, a.startDay),
            money(a.cost),
            money(cost * rate),
            a.method,
            count(depreciated),
            count(lifeMonths - depreciated),
            money(monthly * depreciated),
            money(depreciated < lifeMonths ? monthly : 0.0),
            a.expense,
            money(a.rate)};
}

}  // namespace pelx
