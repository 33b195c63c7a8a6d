#pragma once

#include "dataview/widgets/drop_down_source.h"
#include "dataview/widgets/field_editor.h"

#include <QPointer>

#include <functional>

class QToolButton;

namespace pelx {

class DropDownPopup;

// A field that takes its value from a list: it shows the display text of the
// item and stores the choice's data value. Nothing is typed into it; while it is
// edited, Alt+Down, F4, a typed character or a click opens the list; the typed
// character starts a search in it.
class DropDownField : public FieldEditor {
    Q_OBJECT
public:
    // The source is asked for when the list opens: the lists are read only once
    // the view is bound to the connection.
    using SourceLookup = std::function<DropDownSource*()>;
    DropDownField(const ColumnDef& column, SourceLookup source, QWidget* parent);

    void showValue(const QString& display) override;
    void beginEdit(const QString& edit, const QString& display) override;
    void openList();
    DropDownPopup* popup() const { return popup_; }
    QToolButton* arrow() const { return arrow_; }

signals:
    // The operator chose a row of the list: the value the column stores.
    void chosen(const QString& dataText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showArrow(bool shown);

    SourceLookup source_;
    QPointer<DropDownSource> openSource_;
    DropDownPopup* popup_ = nullptr;
    QToolButton* arrow_;
    QString data_;
};

}  // namespace pelx
