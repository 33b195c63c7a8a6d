#pragma once

#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QString>
#include <QVariant>

namespace pelx {

// The general text form of a value: char as is, long as an integer, decimal
// with two places ("12.30"), date as yyyy-mm-dd; NULL gives an empty text.
QString generalText(ValueType type, const QVariant& value);

// The text an editor starts with: the general text, but whole percents for a
// column shown as a percentage, as it is typed.
QString editableText(const ColumnDef& column, const QVariant& value);

// Turns what the user typed into a value of the column's type. Empty text is
// NULL (an invalid QVariant). On refusal, the reason for the user.
Expected<QVariant> parseItemText(const ColumnDef& column, const QString& text);

}  // namespace pelx
