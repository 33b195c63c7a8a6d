/*
 * Asks the view for its column count, turns each number from 1 up into a column name and sets that
 * column's protect property by modify.
 */
#include "windows/maintenance/column_protection.h"

#include "dataview/widgets/data_view_control.h"

using namespace Qt::StringLiterals;

namespace pelx {

void uf_set_protect(DataViewControl& in_dw, int lb) {
    const int count = in_dw.describe(u"DataView.Column.Count"_s).toInt();
    for (int li_index = 1; li_index <= count; ++li_index) {
        const QString ls_name = in_dw.describe(u"#%1.Name"_s.arg(li_index));
        in_dw.modify(ls_name + (lb == 1 ? u".protect=1"_s : u".protect=0"_s));
    }
}

}  // namespace pelx
