#pragma once

#include "db/value_type.h"

#include <QList>
#include <QString>

namespace pelx {

// A view definition is data: which table a data view reads and writes, its
// columns with labels, edit styles, drop-down lists, formats and tags, and where
// each item sits. Positions and sizes are in window units.

enum class EditStyle {
    Edit,          // plain edit, `limit` characters at most (0: no limit of its own)
    Password,      // each typed character shows as "*"; outside editing "*********"
    DropDownView,  // drop-down list of another view (`dropDown`)
    DropDownList,  // drop-down list of fixed values (`values`)
};

enum class Alignment { Left, Center, Right };

// How a freeform field is drawn: Lowered is a white box with a sunken border,
// Underline a line under the field on the view's background. Grid cells have none.
enum class FieldBorder { None, Lowered, Underline };

struct UnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A drop-down list filled from another view: the list shows all the list view's
// columns, the field shows `displayColumn` and stores `dataColumn`.
struct DropDownViewDef {
    QString view;
    QString displayColumn;
    QString dataColumn;
};

struct ValueListEntry {
    QString display;
    QString data;
};

struct ColumnDef {
    QString name;  // the database column, also the item name
    ValueType type = ValueType::Char;
    int charWidth = 50;  // n of char(n): bytes of GBK text
    QString label;       // text of the label object `name + "_t"`
    EditStyle edit = EditStyle::Edit;
    int limit = 0;                 // edit limit in characters; 0 = none
    DropDownViewDef dropDown;      // EditStyle::DropDownView
    QList<ValueListEntry> values;  // EditStyle::DropDownList
    QString initial;               // initial value of a new row; "today" = the current date
    QString tag;
    bool visible = true;
    int tabOrder = 0;  // 0 = not editable
    Alignment alignment = Alignment::Left;
    QString format = QStringLiteral("[general]");
    bool updatable = true;      // written back by update()
    bool storedAsHash = false;  // a typed password is stored as its hash (password edit)
    int width = 0;              // grid: column width
    UnitRect field;             // freeform: the field
    FieldBorder border = FieldBorder::None;  // freeform: the field's frame
    UnitRect labelRect;                      // freeform: the label
};

enum class Layout { Grid, Freeform };

enum class LabelStyle { Flat, Raised };  // raised: 3-D on an opaque button-face background

enum class Background { Window, ButtonFace, White };

struct ViewDef {
    QString name;  // dw_lbbh, d_user, ...
    Layout layout = Layout::Grid;
    QString table;          // the table read; empty: the view reads nothing
    bool retrieves = true;  // false: no retrieval (the login form)
    QString updateTable;    // empty: the view writes nothing
    QString key;            // key column of the update table
    bool keyAssignedByDatabase = false;
    QList<ColumnDef> columns;  // definition order: #1, #2, ...
    int headerHeight = 76;     // grid header band
    int detailHeight = 88;     // grid row, or freeform card
    LabelStyle labelStyle = LabelStyle::Flat;
    Background background = Background::White;

    int columnIndex(const QString& column) const;  // 0-based, -1 when absent
};

}  // namespace pelx
