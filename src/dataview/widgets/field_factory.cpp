/*
 * Builds the field widget that suits a column's edit style and names it for lookup and for screen
 * readers.
 */
#include "dataview/widgets/field_factory.h"

#include "dataview/widgets/drop_down_field.h"
#include "dataview/widgets/view_surface.h"

using namespace Qt::StringLiterals;

namespace pelx {

FieldEditor* createField(const ColumnDef& column, int columnNumber, EditHost& host,
                         QWidget* parent) {
    FieldEditor* field = nullptr;
    // The drop-down field gets a function, not a list: the host is asked when the function is
    // called, and so must outlive the field.
    if (column.edit == EditStyle::DropDownView || column.edit == EditStyle::DropDownList)
        field = new DropDownField(
            column, [&host, columnNumber] { return host.dropDownSource(columnNumber); }, parent);
    else
        field = new FieldEditor(column, parent);
    field->setObjectName(column.name);
    field->setAccessibleName(fieldName(column.label));
    return field;
}

QString fieldName(const QString& label) {
    // Trimming comes first so that a colon before trailing blanks is found: "Name: " gives "Name".
    QString name = label.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'：')) name.chop(1);
    return name;
}

}  // namespace pelx
