#pragma once

#include <QString>

class QWidget;

namespace pelx {

class DataStore;
class DropDownSource;
class FieldEditor;

// What the grid and the freeform card ask of the control that holds them. Rows
// and columns count from 1.
class EditHost {
public:
    virtual DataStore& store() = 0;
    virtual int currentRow() const = 0;
    virtual int currentColumn() const = 0;
    // The operator moved to another item (keyboard or mouse).
    virtual void moveCurrent(int row, int column) = 0;
    virtual void clickedAt(int row, int column) = 0;
    // Stores the editor's typed text in the item (nothing when it is unchanged).
    // False when the text is refused: the reason has been shown, the text stays.
    virtual bool commitEdit(FieldEditor& editor, int row, int column) = 0;
    // Stores the value of a drop-down choice.
    virtual bool commitChoice(int row, int column, const QString& dataText) = 0;
    virtual DropDownSource* dropDownSource(int column) = 0;

protected:
    ~EditHost() = default;
};

// The field being edited, with its item.
struct ActiveEdit {
    FieldEditor* editor = nullptr;
    int row = 0;
    int column = 0;
};

// What the control asks of its grid or freeform card.
class ViewSurface {
public:
    virtual ~ViewSurface() = default;
    virtual QWidget* widget() = 0;
    // The current item was moved by a window handler or by the rows changing.
    virtual void showCurrent() = 0;
    virtual void focusCurrent() = 0;
    virtual ActiveEdit activeEdit() const = 0;
    // Ends editing without storing the typed text.
    virtual void dropEdit() = 0;
    // The column's protection or its list's rows changed.
    virtual void columnChanged(int column) = 0;
};

}  // namespace pelx
