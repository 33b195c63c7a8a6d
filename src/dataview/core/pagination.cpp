#include "dataview/core/pagination.h"

namespace pelx {

QList<int> paginate(const QList<int>& lineHeights, int bodyHeight) {
    QList<int> starts{0};
    int used = 0;
    for (int i = 0; i < lineHeights.size(); ++i) {
        if (used > 0 && used + lineHeights.at(i) > bodyHeight) {
            starts.append(i);
            used = 0;
        }
        used += lineHeights.at(i);
    }
    return starts;
}

}  // namespace pelx
