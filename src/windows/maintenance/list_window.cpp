/*
 * Runs the maintenance sheet of one table from construction to close. The constructor builds the
 * controls from the definition; open() then binds the grid to the shared transaction, protects the
 * columns and requests the rows. After that the buttons move the sheet between browsing, adding
 * and editing by enabling one another and by protecting or freeing the columns. Saving and
 * deleting both write through commitUpdate, and the pending marks are cleared only after its
 * commit succeeded. Closing looks at those same marks to decide whether to ask.
 */
#include "windows/maintenance/list_window.h"

#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/view_style.h"
#include "dataview/widgets/window_retrieval.h"
#include "db/transaction.h"
#include "model/view_catalog.h"
#include "ui/frame_closing.h"
#include "ui/globals.h"
#include "ui/grow_with_window.h"
#include "ui/message_boxes.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"
#include "windows/maintenance/column_protection.h"
#include "windows/maintenance/committed_update.h"
#include "windows/maintenance/required_columns.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kTitle = u"提示"_s;
const QString kModify = u"修改"_s;
const QString kCancel = u"取消"_s;

// Closed with the frame, one sheet after another may ask: each names its window.
QString discardQuestion(QWidget* window) {
    const QString question = u"数据已修改但未保存，确定放弃修改并关闭吗？"_s;
    if (!isClosingWithFrame(window)) return question;
    // For the title 类别编号 the question begins “类别编号”的数据已修改但未保存.
    return u"“%1”的"_s.arg(window->windowTitle()) + question;
}

}  // namespace

ListWindow::ListWindow(const ListWindowDef& definition, Globals& globals, QWidget* parent)
    : QWidget(parent),
      globals_(globals),
      addSetsColumn_(definition.addSetsColumn),
      askIfEmpty_(definition.askIfEmpty) {
    setObjectName(definition.name);
    setWindowTitle(definition.title);
    // An accepted close deletes the window, so a pointer from makeListWindow does not outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    useButtonFace(this);
    setFont(windowFont());
    createControls(definition);
}

void ListWindow::createControls(const ListWindowDef& definition) {
    cb_5 = makeButton(u"关闭"_s, unitsToPixels(1349, 52, 315, 92), this);
    cb_4 = makeButton(u"确定"_s, unitsToPixels(1029, 52, 315, 92), this);
    cb_3 = makeButton(kModify, unitsToPixels(709, 52, 315, 92), this);
    cb_2 = makeButton(u"删除"_s, unitsToPixels(389, 52, 315, 92), this);
    cb_1 = makeButton(u"增加"_s, unitsToPixels(69, 52, 315, 92), this);
    // The definition must name a view that findView knows, as the result is dereferenced directly.
    dw_1 = new DataViewControl(*findView(definition.view), {viewLookup(), globals_.messages}, this);
    dw_1->setGeometry(pixelRect(definition.dataView));
    growWithWindow(dw_1);
    dw_1->setAccessibleName(definition.title);
    // A screen reader names the table it enters, not the control that holds it.
    dw_1->focusProxy()->setAccessibleName(definition.title);
    gb_1 = new QGroupBox(this);
    gb_1->setGeometry(unitsToPixels(32, 0, 1678, 180));
    gb_1->setEnabled(false);
    // Created last, the frame would lie over the buttons; lowering it puts it behind them.
    gb_1->lower();
    const QList<std::pair<QObject*, QString>> names = {
        {cb_5, u"cb_5"_s}, {cb_4, u"cb_4"_s}, {cb_3, u"cb_3"_s}, {cb_2, u"cb_2"_s},
        {cb_1, u"cb_1"_s}, {dw_1, u"dw_1"_s}, {gb_1, u"gb_1"_s}};
    for (const auto& [control, name] : names) control->setObjectName(name);
    cb_4->setEnabled(false);
    // Each call places its second control right after its first, so the chain is built link by
    // link in this order. The buttons were created from right to left, which is not the order
    // wanted.
    setTabOrder(cb_1, dw_1);
    setTabOrder(dw_1, cb_2);
    setTabOrder(cb_2, cb_3);
    setTabOrder(cb_3, cb_4);
    setTabOrder(cb_4, cb_5);
    // The sheet opens with the keyboard in the grid.
    dw_1->setFocus();

    retrieval_ = new WindowRetrieval(*dw_1, *this, globals_, {dw_1, cb_1, cb_2, cb_3, cb_4});
    retrieval_->repeatWhenActivated();
    new ViewOutput(*dw_1, *this, globals_);

    connect(cb_5, &QPushButton::clicked, this, [this] { closeWindow(this); });
    connect(cb_4, &QPushButton::clicked, this, &ListWindow::save);
    connect(cb_3, &QPushButton::clicked, this, &ListWindow::modifyOrCancel);
    connect(cb_2, &QPushButton::clicked, this, &ListWindow::remove);
    // add() and rowClicked() are virtual, so a derived window changes what these two signals do by
    // overriding them, without connecting again.
    connect(cb_1, &QPushButton::clicked, this, [this] { add(); });
    connect(dw_1, &DataViewControl::clicked, this, [this](int row) { rowClicked(row); });
}

void ListWindow::open() {
    dw_1->settransobject(*globals_.sqlca);
    uf_set_protect(*dw_1, 1);
    retrieval_->request({});
}

// Text refused by accepttext stays in its field and stops the add, so that
// nothing typed is lost.
void ListWindow::add() {
    if (dw_1->accepttext() != 1) return;
    appendRow();
    // Follows appendRow, so that the first column is chosen in the new row and not in the one just
    // left.
    if (addSetsColumn_) dw_1->setcolumn(1);
}

// cb_1 is left as it is, so several rows can be appended before one save. Deleting and editing are
// disabled meanwhile, and save() enables them again.
void ListWindow::appendRow() {
    uf_set_protect(*dw_1, 0);
    const int row = dw_1->insertrow(0);
    // Without this mark hasPendingChanges would pass over an appended row that nobody has typed
    // in.
    rowsAdded_ = true;
    dw_1->scrolltorow(row);
    dw_1->setrow(row);
    cb_2->setEnabled(false);
    cb_3->setEnabled(false);
    cb_4->setEnabled(true);
    dw_1->setfocus();
}

// The caption of cb_3 is the state itself: 修改 starts editing, anything else cancels it. Whoever
// sets that text also decides what the next click does.
void ListWindow::modifyOrCancel() {
    if (cb_3->text() == kModify) {
        uf_set_protect(*dw_1, 0);
        cb_1->setEnabled(false);
        cb_2->setEnabled(false);
        cb_4->setEnabled(true);
        cb_3->setText(kCancel);
        return;
    }
    cb_1->setEnabled(true);
    cb_2->setEnabled(true);
    cb_4->setEnabled(false);
    // Cancelling reverts no row by itself; the edits go when the table is read again.
    retrieval_->request({});
    rowsAdded_ = false;
    uf_set_protect(*dw_1, 1);
    cb_3->setText(kModify);
}

// A save that is refused or fails returns before any button changes, leaving the sheet in its
// adding or editing state. Success can come from either state, so every button that one of them
// disabled is enabled here.
void ListWindow::save() {
    if (!saveChanges()) return;
    cb_2->setEnabled(true);
    cb_3->setEnabled(true);
    cb_3->setText(kModify);
    uf_set_protect(*dw_1, 1);
    cb_4->setEnabled(false);
    cb_1->setEnabled(true);
}

// A text the field refuses stops the save: the field keeps it and the
// refusal has been shown.
bool ListWindow::saveChanges() {
    // Comes first because the checks below read the rows, not the text still in the field. The
    // final question waits until the checks have passed, so nobody confirms a save that they would
    // stop.
    if (dw_1->accepttext() != 1) return false;
    if (!f_checkcolumns(*dw_1, *globals_.messages)) return false;
    if (!confirmEmptyColumn(*dw_1, askIfEmpty_, *globals_.messages)) return false;
    if (globals_.messages->ask(kTitle, u"您确定要保存当前信息吗?"_s) != 1) return false;
    if (const Result saved = commitUpdate(*dw_1, *globals_.sqlca); !saved) {
        globals_.messages->message(kTitle, failedMessage(u"保存失败"_s, saved.failure()));
        return false;
    }
    // commitUpdate leaves the rows pending even on success. Clearing them any earlier would make a
    // failed save look written, and a second try would send nothing.
    dw_1->resetupdate();
    rowsAdded_ = false;
    globals_.messages->message(kTitle, u"保存成功"_s);
    return true;
}

// A filter may show no row, and then none is chosen.
void ListWindow::remove() {
    if (dw_1->rowcount() < 1 || dw_1->getrow() < 1) {
        globals_.messages->message(kTitle, u"当前无记录可删除"_s);
        return;
    }
    const int row = dw_1->getrow();
    if (globals_.messages->ask(kTitle, u"您确定要删除所选记录?"_s) != 1) return;
    removeRow(row);
}

// The row leaves the grid before the write. If the write is refused, the deletion stays pending:
// hasPendingChanges reports it and the next commitUpdate tries it again.
bool ListWindow::removeRow(int row) {
    dw_1->deleterow(row);
    if (const Result deleted = commitUpdate(*dw_1, *globals_.sqlca); !deleted) {
        globals_.messages->message(kTitle, failedMessage(u"删除失败"_s, deleted.failure()));
        return false;
    }
    dw_1->resetupdate();
    globals_.messages->message(kTitle, u"删除成功"_s);
    return true;
}

void ListWindow::rowClicked(int row) {
    if (row < 1) return;
    // Row 0 stands for the whole list here, so the old highlight goes before the clicked row gets
    // its own.
    dw_1->selectrow(0, false);
    dw_1->selectrow(row, true);
}

bool ListWindow::hasPendingChanges() const {
    const DataStore& store = dw_1->store();
    // Deleted rows are counted apart, since the loop below meets only those still listed.
    if (store.deletedCount() > 0) return true;
    for (int row = 1; row <= store.rowCount(); ++row) {
        const RowStatus status = store.rowStatus(row);
        if (status == RowStatus::DataModified || status == RowStatus::NewModified) return true;
        if (status == RowStatus::New && rowsAdded_) return true;
    }
    return false;
}

// Closing by "关闭", by the sheet's close box or with the frame asks before
// pending changes are thrown away; No keeps the window as it is.
void ListWindow::closeEvent(QCloseEvent* event) {
    // Once closing is agreed the answer is kept, so another close event does not ask again.
    if (!closeAgreed_) {
        // Runs before hasPendingChanges so that text still being typed reaches its row and is
        // counted. Text the field refuses never gets there, and therefore counts as a change by
        // itself.
        const bool typedRefused = dw_1->accepttext() != 1;
        if (typedRefused || hasPendingChanges()) {
            bringToFront(this);
            if (globals_.messages->ask(kTitle, discardQuestion(this)) != 1) {
                event->ignore();
                return;
            }
        }
        closeAgreed_ = true;
    }
    QWidget::closeEvent(event);
}

QWidget* makeListWindow(const ListWindowDef& definition, Globals& globals) {
    auto* window = new ListWindow(definition, globals);
    // Called on the finished object because open() is virtual: from the constructor, an override
    // would not run.
    window->open();
    return window;
}

}  // namespace pelx
