#pragma once

#include <QString>

namespace pelx {

// An amount as the reports show it: two places, no sign on a zero.
QString amountText(double value);
// A share as a percentage with two places: 0.3223 is "32.23%".
QString shareText(double share);

}  // namespace pelx
