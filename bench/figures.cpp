/*
 * Supplies the column lists, SQL texts, generated cards and depreciation arithmetic that the
 * benchmark's sides share. The lists are built on first use and handed out by reference for the
 * rest of the run. Position ties the parts together: selectOf names the columns in list order, and
 * addStatsFigures picks its inputs from such a row by the StatsInput numbers.
 */
#include "figures.h"

#include "model/view_catalog.h"
#include "register/asset_rows.h"
#include "register/generated_register.h"

using namespace Qt::StringLiterals;
using pelx::ValueType;

namespace bench {
namespace {

constexpr auto C = ValueType::Char;
constexpr auto L = ValueType::Long;
constexpr auto N = ValueType::Decimal;
constexpr auto D = ValueType::Date;

double numberOf(const QVariant& value) {
    return value.value<pelx::Decimal>().toDouble();
}

QString quoted(const QString& name) {
    return u'"' + name + u'"';
}

}  // namespace

const Columns& statsColumns() {
    // Names and types match by position, and StatsInput points into this order; moving a column
    // means changing the enum too.
    static const Columns columns = {
        {u"固定资产编号"_s, u"固定资产名称"_s, u"类别编号"_s, u"类别名称"_s, u"规格型号"_s,
         u"部门名称"_s, u"增加方式"_s, u"存放地点"_s, u"使用状态"_s, u"使用年限"_s,
         u"开始使用日期"_s, u"原值"_s, u"折旧方法"_s, u"折旧费用类别"_s, u"折旧率"_s},
        {C, C, C, C, C, C, C, C, C, L, D, N, C, C, N}};
    return columns;
}

const Columns& cardColumns() {
    // Copied from the view's definition, so a column added there reaches the SELECT and the new
    // cards without a change here.
    static const Columns columns = [] {
        Columns c;
        for (const pelx::ColumnDef& column : pelx::findView(u"dw_pelxk"_s)->columns) {
            c.names << column.name;
            c.types << column.type;
        }
        return c;
    }();
    return columns;
}

QString selectOf(const Columns& columns) {
    QStringList names;
    for (const QString& name : columns.names) names << quoted(name);
    return u"SELECT "_s + names.join(u", "_s) + u" FROM \"固定资产\""_s;
}

QString allocationSelect() {
    return u"SELECT \"折旧费用类别\", \"部门名称\", sum(\"原值\") AS \"原值\", "
           "sum(\"已掉累计折旧额\") AS \"累计折旧\", sum(\"尚可计提掉额\") AS \"本月折旧\" "
           "FROM \"固定资产\" GROUP BY \"折旧费用类别\", \"部门名称\""_s;
}

const QList<ValueType>& allocationTypes() {
    static const QList<ValueType> types = {C, C, N, N, N};
    return types;
}

QDate reportDate() {
    return QDate::currentDate();
}

void addStatsFigures(const QVariantList& row, const QDate& rq, std::array<double, 4>& totals) {
    const QDate start = row.at(kStart).toDate();
    const double life = row.at(kLife).toInt();
    const double cost = numberOf(row.at(kCost));
    // Cost 12000, rate 0.05 and life 10 give 0.95 / 10 / 12 * 12000 = 95 a month. The life must
    // not be zero.
    const double monthly = (1 - numberOf(row.at(kRate))) / life / 12 * cost;
    // Months passed, the starting month left out and days ignored: March 2023 to May 2024 is 12 +
    // 5 - 3 - 1 = 13.
    const double yf = (rq.year() - start.year()) * 12 + rq.month() - start.month() - 1;
    // Capped at the cost: 13 months give 1235, but 127 months would give 12065 and so count as
    // 12000.
    const double lj = cost >= monthly * yf ? monthly * yf : cost;
    const QString method = row.at(kMethod).toString();
    // Nothing more once yf exceeds the life in months. In the example the second method gives 95 -
    // 120 / 13, about 85.77.
    const double by = life * 12 < yf              ? 0.0
                      : method == u"平均年限法"_s ? monthly
                      : method == u"年数总和法"_s ? monthly - cost * 0.01 / yf
                                                  : monthly - cost * 0.02 / yf;
    totals[0] += cost;
    totals[1] += lj;
    totals[2] += by;
    totals[3] += cost - lj - by;
}

QDate dateOfText(QByteArrayView t) {
    // The fixed positions below need exactly ten characters; other lengths give a null date.
    if (t.size() != 10) return QDate();
    const auto digits = [t](int from, int count) {
        int n = 0;
        for (int i = from; i < from + count; ++i) n = n * 10 + (t[i] - '0');
        return n;
    };
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2));
}

QList<QVariantList> newCards(int first, int count) {
    QList<qsizetype> at;
    // Positions are looked up once for all cards. Each card column must exist among the asset
    // columns, or at() below would get -1.
    for (const QString& name : cardColumns().names) at << pelx::assetColumns().indexOf(name);
    QList<QVariantList> cards;
    for (int i = first; i < first + count; ++i) {
        const QVariantList asset = pelx::generatedAssetRow(i, reportDate());
        QVariantList card;
        for (qsizetype column : at) card << asset.at(column);
        cards << card;
    }
    return cards;
}

QString deleteNewCards(int first) {
    // Numbers are one above the index: first = 10000 gives ZC0010001. The padding to seven digits
    // lets the text comparison follow the numeric order.
    return u"DELETE FROM \"固定资产\" WHERE \"固定资产编号\" >= 'ZC%1'"_s.arg(first + 1, 7, 10,
                                                                              QLatin1Char('0'));
}

}  // namespace bench
