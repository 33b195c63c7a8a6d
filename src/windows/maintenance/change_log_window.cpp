/*
 * Shows the change log in a data view, narrowed by dates, account, table and key. open() fills in
 * the current month and showHistory() one record's table and key; both then go through
 * retrieveSoon(), while the query button calls retrieve() directly. retrieve() checks the fields
 * and that the log's table exists before it hands the values to retrieval_.
 */
#include "windows/maintenance/change_log_window.h"

#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/window_retrieval.h"
#include "db/transaction.h"
#include "model/schema_script.h"
#include "model/view_catalog.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "ui/globals.h"
#include "ui/grow_with_window.h"
#include "ui/message_boxes.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kView = u"dw_czrz"_s;

QRect pixels(const QRect& units) {
    return unitsToPixels(units.x(), units.y(), units.width(), units.height());
}

}  // namespace

ChangeLogWindow::ChangeLogWindow(Globals& globals, QWidget* parent)
    : QWidget(parent), globals_(globals) {
    setObjectName(kName);
    setWindowTitle(u"操作日志"_s);
    // The window deletes itself when it is closed, so whoever holds a pointer to it must not use
    // it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    useButtonFace(this);
    setFont(windowFont());
    createControls();
}

void ChangeLogWindow::createControls() {
    // The fields have to exist before the tab order and the first focus below refer to them.
    createFields();
    cb_1 = makeButton(u"查询"_s, pixels({2688, 40, 347, 92}), this);
    cb_1->setObjectName(u"cb_1"_s);
    cb_2 = makeButton(u"关闭"_s, pixels({3086, 40, 347, 92}), this);
    cb_2->setObjectName(u"cb_2"_s);
    // The catalogue must hold kView: the result of findView is dereferenced unchecked, here and in
    // registerHasLog().
    dw_1 = new DataViewControl(*findView(kView), {viewLookup(), globals_.messages}, this);
    dw_1->setObjectName(u"dw_1"_s);
    dw_1->setAccessibleName(u"操作日志"_s);
    dw_1->setGeometry(pixels({46, 272, 3451, 1480}));
    growWithWindow(dw_1);
    if (globals_.sqlca) dw_1->settransobject(*globals_.sqlca);
    const QList<QWidget*> order{em_1, em_2, sle_1, ddlb_1, sle_2, cb_1, dw_1, cb_2};
    // Links each control to the one before it. The pairs have to be set from first to last for the
    // chain to hold.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order.at(i - 1), order.at(i));
    em_1->setFocus();
    retrieval_ = new WindowRetrieval(*dw_1, *this, globals_, {dw_1, cb_1});
    new ViewOutput(*dw_1, *this, globals_);
    connect(cb_1, &QPushButton::clicked, this, &ChangeLogWindow::retrieve);
    connect(cb_2, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

// Two lines of fields above the entries: the dates, then what else narrows
// them down. A field left empty stands for every value.
void ChangeLogWindow::createFields() {
    em_1 = new DateMaskEdit(QDate(), *globals_.messages, this);
    em_2 = new DateMaskEdit(QDate(), *globals_.messages, this);
    // Lets take() return a null date, which retrieve() treats as no limit on that side.
    for (DateMaskEdit* date : {em_1, em_2}) date->allowEmpty();
    em_1->setObjectName(u"em_1"_s);
    em_1->setGeometry(pixels({325, 40, 457, 92}));
    em_2->setObjectName(u"em_2"_s);
    em_2->setGeometry(pixels({1152, 40, 457, 92}));
    sle_1 = makeEdit(u"sle_1"_s, {325, 152, 457, 92});
    ddlb_1 = new QComboBox(this);
    ddlb_1->setObjectName(u"ddlb_1"_s);
    ddlb_1->setGeometry(pixels({1152, 152, 457, 92}));
    // The empty entry comes first, so it is selected from the start and no table narrows the log.
    ddlb_1->addItem(QString());
    ddlb_1->addItems(schemaTables());
    sle_2 = makeEdit(u"sle_2"_s, {1920, 152, 640, 92});
    // Labels come after the fields, since each is tied to its field as it is made.
    st_1 = makeLabel(u"st_1"_s, u"起始日期"_s, {46, 56, 270, 60}, em_1);
    st_2 = makeLabel(u"st_2"_s, u"截止日期"_s, {873, 56, 270, 60}, em_2);
    st_3 = makeLabel(u"st_3"_s, u"帐号"_s, {46, 168, 270, 60}, sle_1);
    st_4 = makeLabel(u"st_4"_s, u"表名"_s, {873, 168, 270, 60}, ddlb_1);
    st_5 = makeLabel(u"st_5"_s, u"键值"_s, {1700, 168, 210, 60}, sle_2);
}

QLineEdit* ChangeLogWindow::makeEdit(const QString& name, const QRect& units) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(pixels(units));
    return edit;
}

QLabel* ChangeLogWindow::makeLabel(const QString& name, const QString& text, const QRect& units,
                                   QWidget* field) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(pixels(units));
    // The label's text also becomes the field's accessible name, so a screen reader announces the
    // field by what stands beside it.
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

void ChangeLogWindow::open() {
    const QDate now = today();
    const QDate first(now.year(), now.month(), 1);
    em_1->setDate(first);
    // The day before the next month's first is this month's last, whatever its length: 2027-02-01
    // gives 2027-02-28.
    em_2->setDate(first.addMonths(1).addDays(-1));
    retrieveSoon();
}

// Clears the dates and the account, so that limits left from an earlier query do not cut the
// record's history short. The table must be one that schemaTables() lists, because a combo box
// that cannot be edited ignores other text and keeps its selection.
void ChangeLogWindow::showHistory(const QString& table, const QString& key) {
    em_1->setDate(QDate());
    em_2->setDate(QDate());
    sle_1->clear();
    ddlb_1->setCurrentText(table);
    sle_2->setText(key);
    retrieveSoon();
}

// Once the window is shown, after a read already under way: a message about
// the register is asked in front of the window it is about.
void ChangeLogWindow::retrieveSoon() {
    // Further calls before the read starts are folded into it. The fields are read only when it
    // runs, so showHistory() straight after open() leads to one read, with the history's values.
    if (std::exchange(retrieveSoon_, true)) return;
    const auto go = [this] {
        // Cleared before the read, so that a call arriving while retrieve() shows a message can
        // schedule the next one.
        retrieveSoon_ = false;
        retrieve();
    };
    if (retrieval_->isRunning())
        connect(retrieval_, &WindowRetrieval::finished, this, go, Qt::SingleShotConnection);
    else
        QTimer::singleShot(0, this, go);
}

// The last day counts whole: the query asks for the times before the day after it.
void ChangeLogWindow::retrieve() {
    // No value at all stops the query, whereas a null date is an empty field and goes on.
    const std::optional<QDate> from = em_1->take();
    if (!from) return;
    const std::optional<QDate> to = em_2->take();
    // The order matters: the checks on the fields come first, and the database is asked for its
    // tables only once they pass.
    if (!to || !rangeIsOrdered(*from, *to) || !registerHasLog()) return;
    // An end date of 2027-01-31 is passed as 2027-02-01. A null date stays null and leaves the end
    // open.
    const QDate dayAfter = to->isNull() ? QDate() : to->addDays(1);
    // The values go by position, so their order has to match the retrieval arguments of the view.
    retrieval_->request(
        {*from, dayAfter, sle_1->text().trimmed(), ddlb_1->currentText(), sle_2->text().trimmed()});
}

bool ChangeLogWindow::rangeIsOrdered(const QDate& from, const QDate& to) {
    // A range open at either end cannot be out of order, and one and the same day at both ends is
    // allowed.
    if (from.isNull() || to.isNull() || from <= to) return true;
    globals_.messages->message(u"提示"_s, u"起始日期不能晚于截止日期"_s);
    em_2->setFocus();
    return false;
}

// A register written before the log existed has no such table until an
// administrator's start adds it; what it holds cannot be read, and is not
// taken for an empty log.
bool ChangeLogWindow::registerHasLog() {
    QStringList tables;
    // A failed listing is reported as an error of its own, so that it is not mistaken for a
    // register without a log.
    if (globals_.sqlca->tableNames(tables) != 0) {
        globals_.messages->message(u"提示"_s,
                                   u"检索数据失败：%1"_s.arg(globals_.sqlca->sqlErrText()));
        return false;
    }
    if (tables.contains(findView(kView)->table)) return true;
    // Removes entries of an earlier read, which would otherwise stand behind the message as if
    // they were the answer.
    dw_1->store().clear();
    globals_.messages->message(u"提示"_s,
                               u"此数据库还没有操作日志，修改尚未记录。管理员下次登录时会建立它，"
                               u"此后的每次修改都记录在这里。"_s);
    return false;
}

// The window is returned before it is shown. The read that open() schedules waits for the event
// loop, which gives the caller time to show the window or to call showHistory() first.
QWidget* makeChangeLogWindow(Globals& globals) {
    auto* window = new ChangeLogWindow(globals);
    window->open();
    return window;
}

}  // namespace pelx
