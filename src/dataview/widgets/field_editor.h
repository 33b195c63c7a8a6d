#pragma once

#include "dataview/core/view_definition.h"

#include <QLineEdit>

namespace pelx {

// A field of a data view, for one column: outside editing it shows the item as
// the view displays it (a password as "*********"); while the operator edits it,
// it holds the text being typed (a password echoed as asterisks). The grid puts
// one over its current cell, the freeform card has one per column.
class FieldEditor : public QLineEdit {
    Q_OBJECT
public:
    FieldEditor(const ColumnDef& column, QWidget* parent);

    const ColumnDef& column() const { return column_; }
    bool isEditing() const { return editing_; }
    void setBorder(FieldBorder border);

    virtual void showValue(const QString& display);
    // `edit` is the item unformatted; a hashed password starts empty instead.
    virtual void beginEdit(const QString& edit, const QString& display);
    // The item was set while the field shows it: typed text is kept.
    void itemSet(const QString& edit, const QString& display);

protected:
    void paintEvent(QPaintEvent* event) override;

    bool editing_ = false;

private:
    ColumnDef column_;
    FieldBorder border_ = FieldBorder::None;
};

}  // namespace pelx
