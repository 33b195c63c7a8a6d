#pragma once

#include "db/sql_dialect.h"
#include "db/value_type.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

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
    QString labelName;   // the label object's own name (t_1, ...) where it has one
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
    bool tableDefault = false;  // a new row left NULL takes the table's default instead
    int width = 0;              // grid: column width
    UnitRect field;             // freeform: the field
    FieldBorder border = FieldBorder::None;  // freeform: the field's frame
    UnitRect labelRect;                      // freeform: the label
    // A computed field: not read from the database nor written back; the view's
    // computation gives its value (a double, or none) for each row.
    bool computed = false;

    QString labelObject() const {
        return labelName.isEmpty() ? name + QStringLiteral("_t") : labelName;
    }
};

// Fills the computed fields of one row in place from the row's other values and
// the retrieval arguments. `row` holds one value per column in definition order;
// a computed field without a value is an invalid QVariant.
using RowComputation = std::function<void(QVariantList& row, const QVariantList& arguments)>;

// A query that sums columns per group of rows: SELECT g..., SUM(source) AS name ...
// GROUP BY g... . The view's columns are the group columns, then the sums.
struct SumColumn {
    QString source;  // the table's column
    QString name;    // the result column, a column of the view
};
struct GroupedSums {
    QStringList groupBy;
    QList<SumColumn> sums;
};

// A condition of the view's query on a retrieval argument: `column` compared
// with the argument's value, bound. An argument left empty (NULL, an empty
// text, no date) sets no condition: it stands for every value.
struct ArgumentCondition {
    QString column;
    Comparison comparison;
    QString argument;  // one of the view's arguments
};

// What an item of a band shows.
enum class BandItemKind {
    Text,      // `text`
    Column,    // the row's value of `column`
    Sum,       // the sum of `column` over the group (group trailer) or all rows
    Today,     // the current date
    PageLine,  // "Page n of m"
    Bar,       // a filled horizontal bar
};

struct BandItem {
    QString name;  // t_1, compute_1, r_1, ...
    BandItemKind kind = BandItemKind::Text;
    QString text;
    QString column;
    UnitRect rect;  // within its band
    Alignment alignment = Alignment::Left;
    QString format = QStringLiteral("[general]");
    bool bold = false;
};

struct Band {
    int height = 0;  // 0: the view has no such band
    QList<BandItem> items;
};

// The bands of a report besides its detail rows. In a grid the summary band is
// one line after the last row, each item under the column named by `column`
// (a Text item names the column it stands under).
struct ReportBands {
    Band header;        // top of every page
    Band groupHeader;   // before each group
    Band detail;        // one per row
    Band groupTrailer;  // after each group
    Band summary;       // after the last row
    Band footer;        // bottom of every page
};

// Grouped: the rows sorted and grouped on `groupColumn`, drawn band by band in
// pages as high as the control.
enum class Layout { Grid, Freeform, Grouped };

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
    QStringList arguments;  // names of the retrieval arguments, in order
    // The query's WHERE, and the order of the rows it reads.
    QList<ArgumentCondition> conditions;
    QList<OrderColumn> order;
    RowComputation computation;  // fills the computed columns; none without them
    GroupedSums groupedSums;     // when it has sums, the view reads this query of `table`
    QString groupColumn;         // rows are sorted on it and grouped by it
    ReportBands bands;

    int columnIndex(const QString& column) const;  // 0-based, -1 when absent
};

}  // namespace pelx
