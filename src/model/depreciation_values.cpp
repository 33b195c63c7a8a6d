/*
 * Translates between view cells and optional values, with an invalid QVariant standing for an
 * absent value in both directions.
 */
#include "model/depreciation_values.h"

#include "db/value_type.h"

namespace pelx {

std::optional<int> intOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.toInt();
}

std::optional<double> amountOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    // Amounts are unpacked as Decimal first; a stored zero stays a figure of 0.
    return value.value<Decimal>().toDouble();
}

std::optional<QString> textOf(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    return value.toString();
}

QVariant figureCell(const std::optional<double>& figure) {
    return figure ? QVariant(*figure) : QVariant();
}

}  // namespace pelx
