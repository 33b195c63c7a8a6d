#pragma once

#include "dataview/core/view_definition.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace pelx {

// Whether a char value fits its column once encoded in GBK, the register's text
// encoding. A hashed password is not typed text and is not measured.
enum class CharFit { Fits, TooLong, NotEncodable };
CharFit charFit(const ColumnDef& column, const QString& text);

// The reason a typed text does not fit (for the user while typing), or nothing.
std::optional<QString> charRefusal(const ColumnDef& column, const QString& text);

// Checks a value handed over by code: it must have the column's type (an integer
// is taken for a decimal, a long is kept in 32 bits). The GBK width of text is
// left to update(), which refuses it as the database would. The reason, or nothing.
std::optional<QString> checkItemValue(const ColumnDef& column, QVariant& value);

}  // namespace pelx
