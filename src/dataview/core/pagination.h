#pragma once

#include <QList>

namespace pelx {

// Splits lines of the given heights into pages whose body (the room between the
// page header and footer) is `bodyHeight` high: the index of each page's first
// line. A page holds at least one line, however high; no lines make one empty page.
QList<int> paginate(const QList<int>& lineHeights, int bodyHeight);

}  // namespace pelx
