#pragma once

#include <QVariantList>

#include <functional>

namespace pelx {

// Receives the rows of a query one at a time, as they are read, so that a
// caller can keep them in its own form. `take` may move the values out of the
// row it is given. `restart` drops every row received so far: the query runs
// again from its first row. `stopped`, when given, is asked after each block:
// true ends the read there, as a failure.
struct RowSink {
    std::function<void(QVariantList& row)> take;
    std::function<void()> restart;
    std::function<bool()> stopped = {};
};

}  // namespace pelx
