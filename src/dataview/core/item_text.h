#pragma once

#include "dataview/core/view_definition.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace pelx {

// The general text form of a value: char as is, long as an integer, decimal
// with two places ("12.30"), date as yyyy-mm-dd; NULL gives an empty text.
QString generalText(ValueType type, const QVariant& value);

// The text an editor starts with: the general text, but whole percents for a
// column shown as a percentage, as it is typed.
QString editableText(const ColumnDef& column, const QVariant& value);

// Turns what the user typed into a value of the column's type. Empty text is
// NULL. On refusal returns the reason for the user and leaves `value` alone.
std::optional<QString> parseItemText(const ColumnDef& column, const QString& text, QVariant& value);

}  // namespace pelx
