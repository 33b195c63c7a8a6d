#pragma once

#include "dataview/core/view_definition.h"

class QWidget;

namespace pelx {

class EditHost;
class FieldEditor;

// The field for a column's edit style (a text or password field, or a drop-down
// field asking the host for its list), named for accessibility after its label.
FieldEditor* createField(const ColumnDef& column, int columnNumber, EditHost& host,
                         QWidget* parent);

// A label's text as the name of its field: without the closing colon.
QString fieldName(const QString& label);

}  // namespace pelx
