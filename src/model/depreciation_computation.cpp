#include "model/depreciation_computation.h"

#include "depreciation/depreciation.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

struct Places {
    int start, life, value, rate, method;
    int yf, lj, by, jz;
};

std::optional<int> intOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.toInt();
}

std::optional<double> amountOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.value<Decimal>().toDouble();
}

std::optional<QString> textOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

QVariant cell(const std::optional<double>& figure) {
    return figure ? QVariant(*figure) : QVariant();
}

}  // namespace

RowComputation depreciationComputation(const ViewDef& view) {
    const Places at{view.columnIndex(u"开始使用日期"_s),
                    view.columnIndex(u"使用年限"_s),
                    view.columnIndex(u"原值"_s),
                    view.columnIndex(u"折旧率"_s),
                    view.columnIndex(u"折旧方法"_s),
                    view.columnIndex(u"yf"_s),
                    view.columnIndex(u"lj"_s),
                    view.columnIndex(u"by"_s),
                    view.columnIndex(u"jz"_s)};
    return [at](QVariantList& row, const QVariantList& arguments) {
        const DepreciationInputs asset{row.at(at.start).toDate(), intOf(row.at(at.life)),
                                       amountOf(row.at(at.value)), amountOf(row.at(at.rate)),
                                       textOf(row.at(at.method))};
        const DepreciationFigures figures = depreciationFigures(asset, arguments.value(0).toDate());
        row[at.yf] = cell(figures.yf);
        row[at.lj] = cell(figures.lj);
        row[at.by] = cell(figures.by);
        row[at.jz] = cell(figures.jz);
    };
}

}  // namespace pelx
