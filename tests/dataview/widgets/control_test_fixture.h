#pragma once

#include "dataview/widgets/data_view_control.h"
#include "db/transaction.h"
#include "support/scripted_message_boxes.h"
#include "support/test_environment.h"
#include "support/test_server.h"

#include <QString>

#include <memory>

namespace pelx::test {

// Views and tables of the control tests:
//   部门(代码 key, 名称): D1 财务部, D2 行政部, D3 仓库 — the list d_dept shows
//     both columns, the owning field shows 名称 and stores 代码;
//   物品(编号 key, 名称, 金额 decimal, 数量 long, 部门, 密码 hashed, 级别 fixed list,
//     序号 hidden): A1, A2, A3 (A3's 部门 D9 is not in the list).
// dw_items is a grid over 物品, dw_card a two-half freeform card over it whose
// tab order crosses the halves, dw_form a login-like form that reads nothing.
ViewDef deptListView();
ViewDef itemsGridView();
ViewDef itemsCardView();
ViewDef loginFormView();

// Real modal message boxes, each closed with OK as soon as it shows; counted.
class ModalMessageBoxes : public MessageBoxes {
public:
    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text, Icon icon = Question) override;
    int count() const { return count_; }

private:
    void closeWhenShown();
    int count_ = 0;
};

// The database, the message boxes and the views of one test: a SQLite file in
// the test's own directory, or where the test program runs on the server
// (onServer()), a database of its own on the test server.
class ControlFixture {
public:
    ControlFixture();

    Transaction& sqlca() { return sqlca_; }
    ScriptedMessageBoxes& messages() { return messages_; }
    ModalMessageBoxes& modalMessages() { return modal_; }
    // Controls opened from now on show real modal boxes.
    void useModalBoxes() { useModal_ = true; }
    // Runs a statement and commits it; false (with the driver's text logged) on failure.
    bool run(const QString& sql);

    // A control in a shown, active window of its own, bound to the database and
    // retrieved when the view reads a table.
    DataViewControl* open(const ViewDef& definition, QSize size = QSize(640, 300));

private:
    TestEnvironment environment_;
    std::unique_ptr<ServerDatabase> server_;
    Transaction sqlca_;
    ScriptedMessageBoxes messages_;
    ModalMessageBoxes modal_;
    bool useModal_ = false;
    std::unique_ptr<QWidget> window_;
};

}  // namespace pelx::test
