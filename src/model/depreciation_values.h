#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace pelx {

// The depreciation formulas take a missing input as no figure at all, so a
// view's empty cell becomes nothing rather than 0, and no figure an empty cell.
std::optional<int> intOf(const QVariant& value);
std::optional<double> amountOf(const QVariant& value);
std::optional<QString> textOf(const QVariant& value);
QVariant figureCell(const std::optional<double>& figure);

}  // namespace pelx
