#pragma once

#include "db/value_type.h"

#include <QString>
#include <QVariant>

namespace pelx {

// A value as a display format shows it: "[general]" (see generalText), "0.00"
// (a number with two places), "0%" (a fraction as a whole percentage: 0.05 is
// "5%"), "[shortdate]" (yyyy-mm-dd); a computed number (a double) in any of them, rounded only for
// display. Other formats show the general form; NULL shows as an empty text.
QString formatValue(ValueType type, const QVariant& value, const QString& format);

}  // namespace pelx
