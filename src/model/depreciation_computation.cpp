/*
 * Makes the function that fills the four depreciation cells of a row. It first resolves the column
 * positions from the view, and the returned lambda then reads the input cells by position, passes
 * them as optional values to depreciationFigures and writes the results back into the same row.
 */
#include "model/depreciation_computation.h"

#include "depreciation/depreciation.h"
#include "model/depreciation_values.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

struct Places {
    int start, life, value, rate, method;
    int yf, lj, by, jz;
};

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
    // Copying `at` lets the function outlive this call and the view. The positions hold only while
    // the column order stays the same, so a view must have its final columns before it comes here.
    return [at](QVariantList& row, const QVariantList& arguments) {
        const DepreciationInputs asset{row.at(at.start).toDate(), intOf(row.at(at.life)),
                                       amountOf(row.at(at.value)), amountOf(row.at(at.rate)),
                                       textOf(row.at(at.method))};
        // With no arguments, value(0) gives an invalid QVariant and so a null date, where at(0)
        // would assert.
        const DepreciationFigures figures = depreciationFigures(asset, arguments.value(0).toDate());
        row[at.yf] = figureCell(figures.yf);
        row[at.lj] = figureCell(figures.lj);
        row[at.by] = figureCell(figures.by);
        row[at.jz] = figureCell(figures.jz);
    };
}

}  // namespace pelx
