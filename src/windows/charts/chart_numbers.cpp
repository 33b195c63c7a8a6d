/*
 * Formats chart figures as text; a share is turned into a percentage first and then takes the same
 * two places as an amount.
 */
#include "windows/charts/chart_numbers.h"

#include "dataview/core/display_format.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace pelx {

QString amountText(double value) {
    return formatValue(ValueType::Decimal, QVariant(value), u"0.00"_s);
}

QString shareText(double share) {
    return amountText(share * 100.0) + u'%';
}

}  // namespace pelx
