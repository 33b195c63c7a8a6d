#pragma once

#include "dataview/core/view_definition.h"
#include "windows/maintenance/empty_column_question.h"

#include <QString>
#include <QWidget>

class QGroupBox;
class QPushButton;

namespace pelx {

class DataViewControl;
class WindowRetrieval;
struct Globals;

// What tells one list maintenance window from another.
struct ListWindowDef {
    QString name;   // w_lbbh, also the window's one global reference
    QString title;  // "类别编号"
    QString view;   // dw_lbbh, the view of dw_1
    QString table;  // the table the view writes
    int width = 1751;
    UnitRect dataView = {32, 188, 1655, 1548};  // dw_1
    bool addSetsColumn = true;                  // "增加" ends on the first column
    int height = 1852;
    EmptyColumnQuestion askIfEmpty = {};  // asked before a save writes a row without it
};

// w_lbbh and the list maintenance windows built on it: every row of one table in
// the grid dw_1, with "增加", "删除", "修改"/"取消", "确定" and "关闭". It is
// browsing (columns protected, "确定" disabled), adding or editing; its state
// lives in its buttons and in the changes pending in dw_1. Every update is
// committed at once, or rolled back, on the shared sqlca.
class ListWindow : public QWidget {
    Q_OBJECT
public:
    ListWindow(const ListWindowDef& definition, Globals& globals, QWidget* parent = nullptr);

    // The window's open event: binds dw_1, protects its columns and retrieves
    // every row (in the background: see WindowRetrieval).
    virtual void open();
    // Whether dw_1 holds a row added, changed or deleted and not saved.
    bool hasPendingChanges() const;

protected:
    // "增加": appends a row with the view's initial values and makes it current.
    virtual void add();
    // The adding state: every column editable, a new row appended and current.
    void appendRow();
    // A click on a row of dw_1 (0 outside the rows).
    virtual void rowClicked(int row);
    // The save of "确定" without the change of state that follows it: the typed
    // text, the required columns, the question, the update with its commit or
    // rollback, and the messages. True once saved.
    bool saveChanges();
    // Deletes the row and writes the deletion at once, with the messages of
    // "删除". True once deleted.
    bool removeRow(int row);

    void closeEvent(QCloseEvent* event) override;

    Globals& globals_;
    DataViewControl* dw_1 = nullptr;
    QPushButton* cb_5 = nullptr;  // 关闭
    QPushButton* cb_4 = nullptr;  // 确定
    QPushButton* cb_3 = nullptr;  // 修改 / 取消
    QPushButton* cb_2 = nullptr;  // 删除
    QPushButton* cb_1 = nullptr;  // 增加
    QGroupBox* gb_1 = nullptr;
    WindowRetrieval* retrieval_ = nullptr;

private:
    void createControls(const ListWindowDef& definition);
    void modifyOrCancel();
    void save();
    void remove();

    bool addSetsColumn_ = true;
    EmptyColumnQuestion askIfEmpty_;
    bool rowsAdded_ = false;  // "增加" appended rows not yet saved
    bool closeAgreed_ = false;
};

// The catalogue's builder of a list window.
QWidget* makeListWindow(const ListWindowDef& definition, Globals& globals);

}  // namespace pelx
