#include "depreciation/depreciation.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace pelx {

namespace {

// What a cell shows: nothing for a division by zero (or an overflow), and a zero
// without a sign, so that a negative monthly amount (折旧率 above 1) times yf = 0
// never reads "-0.00".
std::optional<double> cell(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

}  // namespace

DepreciationFigures depreciationFigures(const DepreciationInputs& asset, const QDate& rq) {
    DepreciationFigures figures;
    const QDate& start = asset.startDate;
    if (!start.isValid() || !rq.isValid()) return figures;

    // Neither the month the asset came into use nor the month of rq is counted:
    // -1 within the month of use, 0 in the month after, below -1 before use.
    const double yf = ((double(rq.year()) - double(start.year())) * 12.0 + double(rq.month())) -
                      double(start.month()) - 1.0;
    figures.yf = yf;

    if (!asset.usefulLife || !asset.originalValue || !asset.rate) return figures;
    const double life = *asset.usefulLife;
    const double value = *asset.originalValue;

    // The monthly amount: 原值 less its residual part, spread evenly over the
    // useful life in months.
    const double monthly = (1.0 - *asset.rate) / life / 12.0 * value;
    if (!std::isfinite(monthly)) return figures;

    // lj is capped at 原值 itself, not at the depreciable part, so past the useful
    // life jz falls below the residual value down to 0.
    const double accumulated = monthly * yf;
    if (std::isfinite(accumulated)) figures.lj = cell(value >= accumulated ? accumulated : value);

    if (asset.method && !asset.method->isEmpty()) {
        const QString& method = *asset.method;
        double thisMonth;
        if (life * 12.0 < yf)
            thisMonth = 0.0;  // the month yf = 使用年限 × 12 is still charged
        else if (method == u"平均年限法"_s)
            thisMonth = monthly;
        else if (method == u"年数总和法"_s)
            thisMonth = monthly - value * 0.01 / yf;
        else
            thisMonth = monthly - value * 0.02 / yf;
        figures.by = cell(thisMonth);
    }

    if (figures.lj && figures.by) figures.jz = cell(value - *figures.lj - *figures.by);
    return figures;
}

}  // namespace pelx
