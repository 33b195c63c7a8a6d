#pragma once

#include "db/value_type.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// The three reading figures, the same work on every side but for how the side
// reads a statement's rows.
namespace bench {

using ReadAll = std::function<bool(const QString& sql, const QList<pelx::ValueType>& types,
                                   QList<QVariantList>& rows, QString& error)>;

std::optional<double> timedStats(const ReadAll& readAll, QString& error);
std::optional<double> timedAllocation(const ReadAll& readAll, QString& error);
std::optional<double> timedCardOpen(const ReadAll& readAll, QString& error);

}  // namespace bench
