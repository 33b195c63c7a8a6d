#pragma once

#include "dataview/core/view_definition.h"
#include "db/outcome.h"

#include <QString>
#include <QVariant>

namespace pelx {

// Whether a char value fits its column once encoded in GBK, the register's text
// encoding. A stored password hash is not typed text and is not measured.
enum class CharFit { Fits, TooLong, NotEncodable };
CharFit charFit(const ColumnDef& column, const QString& text);

// Whether a typed text fits the column; when not, the reason for the user. A
// password kept as a hash is measured as typed, before it is hashed: the login
// compares the typed text in a field of the same width, and refuses what does
// not fit, so a password it could not take is never stored.
Result checkTypedChar(const ColumnDef& column, const QString& text);

// Checks a value handed over by code: it must have the column's type (an integer
// is taken for a decimal, a long is kept in 32 bits). The GBK width of text is
// left to update(), which refuses it as the database would. The value as the
// column holds it, or why it is refused.
Expected<QVariant> checkItemValue(const ColumnDef& column, const QVariant& value);

}  // namespace pelx
