#pragma once

#include <QString>

class QWidget;

namespace pelx {

class DataStore;
class DropDownSource;
class FieldEditor;

// What the grid and the freeform card ask of the control that holds them. Rows
// and columns count from 1. The current item is kept by the control alone: the
// grid and the card read it from here, and the field being edited is always the
// current item's.
class EditHost {
public:
    virtual DataStore& store() = 0;
    virtual int currentRow() const = 0;
    virtual int currentColumn() const = 0;
    // The operator moved to another item (keyboard or mouse).
    virtual void moveCurrent(int row, int column) = 0;
    virtual void clickedAt(int row, int column) = 0;
    // Stores the editor's typed text in the current item (nothing when it is
    // unchanged). False when the text is refused: the reason has been shown, the
    // text stays.
    virtual bool commitEdit(FieldEditor& editor) = 0;
    // Stores the value of a drop-down choice in the current item.
    virtual bool commitChoice(const QString& dataText) = 0;
    virtual DropDownSource* dropDownSource(int column) = 0;
    // Shows what failed (a width that could not be remembered).
    virtual void report(const QString& text) = 0;

protected:
    ~EditHost() = default;
};

// What the control asks of its grid or freeform card.
class ViewSurface {
public:
    virtual ~ViewSurface() = default;
    virtual QWidget* widget() = 0;
    // The current item was moved by a window handler or by the rows changing.
    virtual void showCurrent() = 0;
    virtual void focusCurrent() = 0;
    // The field being edited (the current item's), nullptr when none is.
    virtual FieldEditor* activeEditor() const = 0;
    // Ends editing without storing the typed text.
    virtual void dropEdit() = 0;
    // The column's protection or its list's rows changed.
    virtual void columnChanged(int column) = 0;
};

}  // namespace pelx
