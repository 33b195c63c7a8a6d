#pragma once

#include "dataview/widgets/grid_columns.h"
#include "dataview/widgets/view_surface.h"

#include <QTableView>

namespace pelx {

class DataStore;
class GridModel;
class RowSelection;
class ShownRows;

// The grid layout: a header band with the column labels and one detail row per
// row of the store, read from the store only for the rows on screen. The current
// cell is the control's; the one editor, while there is one, sits over it.
// Keys: Tab/Shift+Tab through the editable columns in tab order (on to the next
// row), Enter to the same column of the next row, arrows and page keys between
// cells, typing or F2 starts editing, F4 or Alt+Down opens a drop-down list.
// A column's width dragged on the header is remembered for the view; a click on
// a label sorts the rows shown on its column (`shown`), again the other way.
class GridWidget : public QTableView, public ViewSurface {
    Q_OBJECT
public:
    GridWidget(EditHost& host, ShownRows& shown, const RowSelection& selection, QWidget* parent);

    GridModel* gridModel() const { return model_; }

    QWidget* widget() override { return this; }
    void showCurrent() override;
    void focusCurrent() override;
    FieldEditor* activeEditor() const override { return editor_; }
    void dropEdit() override;
    void columnChanged(int column) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void setUpLook();
    void sizeSummaryRow();
    void followStore();
    int shownColumn(int column) const;
    int neighbour(int step) const;
    QModelIndex cellAt(int row, int column) const;
    bool moveKey(QKeyEvent* event);
    bool editKey(QKeyEvent* event);
    void tab(bool forward);
    void enter();
    void moveRows(CursorAction action, Qt::KeyboardModifiers modifiers);
    void stepColumn(int delta);
    void goTo(int row, int column);
    bool openEditor();
    bool finishEdit();
    void closeEditor();
    void placeEditor();
    void labelPressed(int section);
    void rememberWidth(int section);
    void mirrorHighlight(const QModelIndex& first, const QModelIndex& last,
                         const QList<int>& roles);

    EditHost& host_;
    DataStore& store_;
    ShownRows& shown_;
    GridColumns columns_;
    GridModel* model_;
    const RowSelection& selection_;
    FieldEditor* editor_ = nullptr;  // over the current cell
};

}  // namespace pelx
