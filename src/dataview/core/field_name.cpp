/*
 * Trims a label and strips trailing colons of either width repeatedly, so "Name: :" becomes
 * "Name".
 */
#include "dataview/core/field_name.h"

using namespace Qt::StringLiterals;

namespace pelx {

QString fieldName(const ColumnDef& column) {
    QString label = column.label.trimmed();
    while (label.endsWith(u':') || label.endsWith(u'：')) label = label.chopped(1).trimmed();
    return label.isEmpty() ? column.name : label;
}

}  // namespace pelx
