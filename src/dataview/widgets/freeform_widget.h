#pragma once

#include "dataview/widgets/view_surface.h"

#include <QList>
#include <QScrollArea>

class QLabel;

namespace pelx {

class DataStore;

// The freeform layout: one card, the current row, with each visible column's
// label and field where the definition puts them. The fields are made once and
// show whichever row the control has current; the field edited is the current
// column's. Keys: Tab/Shift+Tab through the editable fields
// in tab order (past the last one, out of the card), Enter accepts the typed
// text, Esc restores the field, PageUp/PageDown and the wheel show the
// previous/next card, Ctrl+Home/Ctrl+End the first/last one. The card never
// scrolls under the keys: it is placed whole, as its window sizes it.
class FreeformWidget : public QScrollArea, public ViewSurface {
    Q_OBJECT
public:
    FreeformWidget(EditHost& host, QWidget* parent);

    FieldEditor* field(int column) const;
    QLabel* label(int column) const;

    QWidget* widget() override { return this; }
    void showCurrent() override;
    void focusCurrent() override;
    FieldEditor* activeEditor() const override;
    void dropEdit() override;
    void columnChanged(int column) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void build();
    void addColumn(int column);
    void followStore();
    int columnOf(QObject* watched) const;
    bool isEditing(int column) const;
    bool focusInside() const;
    void bindField(int column);
    void fieldFocused(int column, Qt::FocusReason reason);
    bool fieldKey(int column, QKeyEvent* event);
    bool finishEdit();
    void tab(bool forward);
    void page(int delta);
    void goToCard(int row);
    void leaveCard(bool forward);

    EditHost& host_;
    DataStore& store_;
    QWidget* card_;
    QList<FieldEditor*> fields_;  // by column - 1; nullptr where nothing is shown
    QList<QLabel*> labels_;
    bool editing_ = false;  // the current item's field is being edited
    int wheelTurned_ = 0;   // eighths of a degree not yet a whole notch
};

}  // namespace pelx
