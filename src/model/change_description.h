#pragma once

#include <QString>

namespace pelx {

// The 内容 of a change log entry as a reader takes it in: for each column its
// name and its values, "名称：旧 → 新；原值：100.00 → 200.00"; an addition has
// new values only, a deletion old ones only, and an empty value reads "（空）".
// Text that is no such list is given back as it is, so that nothing is hidden.
QString changeDescription(const QString& content);

}  // namespace pelx
