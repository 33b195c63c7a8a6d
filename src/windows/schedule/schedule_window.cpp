/*
 * Shows the depreciation schedule of chosen assets, made in two background steps. readAssets() has
 * reader_ fill assets_; assetsRead() then takes the choice, shape and period from the controls and
 * passes them to run_, whose rows showSchedule() puts into a new dw_1. A failed reading, a cancel
 * and the end of a run all lead to ended(), which frees the button and emits finished(). The
 * members all_ and shown_ differ: the first is the latest reading, the second the assets behind
 * the rows on display, replaced only when new rows arrive.
 */
#include "windows/schedule/schedule_window.h"

#include "dataview/core/background_retrieval.h"
#include "dataview/core/data_store.h"
#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/retrieval_progress.h"
#include "dataview/widgets/view_output.h"
#include "db/refusal.h"
#include "depreciation/schedule.h"
#include "model/schedule_views.h"
#include "model/view_catalog.h"
#include "text/runtime_functions.h"
#include "ui/globals.h"
#include "ui/grow_with_window.h"
#include "ui/message_boxes.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"
#include "windows/schedule/schedule_run.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {
namespace {

const QString kTitle = u"提示"_s;

QLabel* label(const QString& name, const QString& text, QRect units, QWidget* window) {
    auto* st = new QLabel(text, window);
    st->setObjectName(name);
    st->setGeometry(unitsToPixels(units.x(), units.y(), units.width(), units.height()));
    return st;
}

QPushButton* button(const QString& name, const QString& text, QRect units, QWidget* window) {
    QPushButton* cb = makeButton(
        text, unitsToPixels(units.x(), units.y(), units.width(), units.height()), window);
    cb->setObjectName(name);
    return cb;
}

QDateEdit* monthEdit(const QString& name, QLabel* buddy, QRect units, QWidget* window) {
    auto* em = new QDateEdit(window);
    em->setObjectName(name);
    em->setDisplayFormat(u"yyyy-MM"_s);
    em->setAccessibleName(buddy->text());
    em->setGeometry(unitsToPixels(units.x(), units.y(), units.width(), units.height()));
    buddy->setBuddy(em);
    return em;
}

// The distinct texts, in order, without the empty one.
QStringList distinct(QStringList texts) {
    // An empty text equals a null one here, so both go. Sorting must precede std::unique, which
    // drops only equal neighbours: B, A, B is sorted to A, B, B and ends as A, B.
    texts.removeAll(QString());
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

}  // namespace

ScheduleWindow::ScheduleWindow(Globals& globals, QWidget* parent)
    : QWidget(parent),
      globals_(globals),
      assets_(std::make_unique<DataStore>(*findView(u"dw_pelxqd"_s), viewLookup())) {
    setObjectName(u"w_zjmx"_s);
    useButtonFace(this);
    setFont(windowFont());
    createControls();
    if (globals_.sqlca)
        if (const Result bound = assets_->setTransObject(globals_.sqlca);
            !bound && globals_.messages)
            globals_.messages->message(kTitle, bound.error());
    reader_ = new BackgroundRetrieval(*assets_, this);
    connect(reader_, &BackgroundRetrieval::retrieved, this, &ScheduleWindow::assetsRead);
    // The progress display goes and the button is freed before the message appears.
    connect(reader_, &BackgroundRetrieval::failed, this, [this](const Failure& failure) {
        readProgress_.reset();
        ended();
        if (globals_.messages)
            globals_.messages->message(kTitle, u"检索数据失败："_s + explainFailure(failure));
    });
    run_ = new ScheduleRun(this, globals_);
    // Enabled only between readAssets() and ended(), so that at other times this shortcut does not
    // take Escape.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &ScheduleWindow::cancel,
                            Qt::WidgetWithChildrenShortcut);
    escape_->setEnabled(false);
    connect(run_, &ScheduleRun::ended, this, &ScheduleWindow::ended);
    // An empty schedule comes first, so that dw_1 and output_ exist before the reading starts and
    // callers of report() and output() find them.
    showSchedule(ScheduleShape::AssetAndMonth, RowBuffer());
    readAssets();
}

// Defined here because the header only declares DataStore and RetrievalProgress, and the
// unique_ptr members need the complete types to delete them.
ScheduleWindow::~ScheduleWindow() = default;

void ScheduleWindow::createControls() {
    st_1 = label(u"st_1"_s, u"资产范围"_s, {96, 84, 302, 60}, this);
    ddlb_1 = new QComboBox(this);
    ddlb_1->setObjectName(u"ddlb_1"_s);
    // The order of these entries matters: the index is cast to AssetChoice::Kind in fillChoices()
    // and choice(), and it also picks the name in kValueNames.
    ddlb_1->addItems({u"全部资产"_s, u"类别"_s, u"部门"_s, u"单项资产"_s});
    ddlb_1->setAccessibleName(st_1->text());
    ddlb_1->setGeometry(unitsToPixels(434, 72, 457, 92));
    st_1->setBuddy(ddlb_1);
    ddlb_2 = new QComboBox(this);
    ddlb_2->setObjectName(u"ddlb_2"_s);
    ddlb_2->setGeometry(unitsToPixels(901, 72, 1300, 92));
    cbx_1 = new QCheckBox(u"资产按月份列表"_s, this);
    cbx_1->setObjectName(u"cbx_1"_s);
    cbx_1->setGeometry(unitsToPixels(2260, 76, 800, 84));

    st_2 = label(u"st_2"_s, u"起始月份"_s, {96, 208, 302, 60}, this);
    em_1 = monthEdit(u"em_1"_s, st_2, {434, 196, 457, 92}, this);
    st_3 = label(u"st_3"_s, u"截止月份"_s, {960, 208, 302, 60}, this);
    em_2 = monthEdit(u"em_2"_s, st_3, {1280, 196, 457, 92}, this);
    cb_1 = button(u"cb_1"_s, u"计算"_s, {1860, 196, 347, 92}, this);
    cb_2 = button(u"cb_2"_s, u"关闭"_s, {2260, 196, 347, 92}, this);
    em_1->setDate(monthOf(today()));
    em_2->setDate(monthOf(today()));

    area_ = new QWidget(this);
    area_->setObjectName(u"area_1"_s);
    area_->setGeometry(unitsToPixels(46, 320, 3451, 1432));
    // Each new dw_1 is added to this layout, and addScheduleChart() needs it to be a QBoxLayout to
    // put the chart in.
    auto* layout = new QHBoxLayout(area_);
    layout->setContentsMargins(0, 0, 0, 0);
    growWithWindow(area_);

    setTabOrder(ddlb_1, ddlb_2);
    setTabOrder(ddlb_2, cbx_1);
    setTabOrder(cbx_1, em_1);
    setTabOrder(em_1, em_2);
    setTabOrder(em_2, cb_1);
    setTabOrder(cb_1, cb_2);
    ddlb_1->setFocus();
    fillChoices();
    // fillChoices() blocks the signals of ddlb_2, so the period has to be set by a call of its
    // own.
    connect(ddlb_1, &QComboBox::currentIndexChanged, this, [this] {
        fillChoices();
        setDefaultPeriod();
    });
    connect(ddlb_2, &QComboBox::currentIndexChanged, this, &ScheduleWindow::setDefaultPeriod);
    connect(cb_1, &QPushButton::clicked, this, &ScheduleWindow::calculate);
    connect(cb_2, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

bool ScheduleWindow::isBusy() const {
    return reader_->isRunning() || run_->isRunning();
}

void ScheduleWindow::calculate() {
    if (isBusy()) return;
    if (em_1->date() > em_2->date()) {
        if (globals_.messages)
            globals_.messages->message(kTitle, u"起始月份晚于截止月份，请重新选择月份"_s);
        em_1->setFocus();
        return;
    }
    readAssets();
}

// Starts the first step, with today as the retrieval argument; the period is not used until the
// assets are there. If the reader does not start, the progress display is dropped and the controls
// stay as they were.
void ScheduleWindow::readAssets() {
    readProgress_ = std::make_unique<RetrievalProgress>(*assets_, globals_);
    if (!reader_->start({today()})) {
        readProgress_.reset();
        return;
    }
    // A disabled button hands the keyboard on to "关闭", where Enter would close
    // the window: the grid holds it meanwhile.
    refocus_ = cb_1->hasFocus();
    // The focus moves while the button is still enabled, since disabling it would pass the focus
    // on by itself.
    if (refocus_) dw_1->setFocus();
    cb_1->setEnabled(false);
    escape_->setEnabled(true);
}

// The rows shown stay as they were.
void ScheduleWindow::cancel() {
    if (run_->isRunning()) {
        run_->cancel();  // ended() follows
    } else if (reader_->isRunning()) {
        // No signal is relied on for a cancelled reading: the progress display and the controls
        // are put right here, whereas a cancelled run reports through its own ended() signal.
        reader_->cancel();
        readProgress_.reset();
        ended();
    }
}

void ScheduleWindow::ended() {
    cb_1->setEnabled(true);
    // The button gets the keyboard back only if nothing has it or it is still in the grid; a user
    // who has moved to another field meanwhile is left there. The button is enabled first, as a
    // disabled one cannot take the focus.
    if (refocus_ && (!focusWidget() || dw_1->isAncestorOf(focusWidget()) || dw_1->hasFocus()))
        cb_1->setFocus();
    refocus_ = false;
    escape_->setEnabled(false);
    emit finished();
}

void ScheduleWindow::assetsRead() {
    readProgress_.reset();
    all_ = scheduleAssets(*assets_);
    // Must come before choice() is read, since refilling can change which value is selected. The
    // default period also depends on the new assets, and opening_ must still be true when it is
    // set, so that em_1 is set as well.
    fillChoices();
    if (opening_) setDefaultPeriod();
    opening_ = false;
    const ScheduleShape shape =
        cbx_1->isChecked() ? ScheduleShape::AssetsByMonths : ScheduleShape::AssetAndMonth;
    QList<ScheduleAsset> chosen = chosenAssets(all_, choice());
    // One list goes into the worker's job; this one stays with the callback and becomes shown_.
    QList<ScheduleAsset> kept = chosen;
    const QDate from = em_1->date();
    const QDate to = em_2->date();
    run_->start(std::move(chosen), from, to, shape,
                [this, shape, kept = std::move(kept), from, to](RowBuffer rows) {
                    // These run only when the rows are handed over, so a cancelled run leaves them
                    // matching the old grid. They must be set before showSchedule(), which builds
                    // the month columns from them and reports the current asset.
                    shown_ = kept;
                    fromShown_ = from;
                    monthsShown_ = monthsFromTo(from, to);
                    showSchedule(shape, std::move(rows));
                });
}

// The values of the kind of choice, keeping the one chosen where it is still
// there; choosing from all assets needs none.
void ScheduleWindow::fillChoices() {
    const AssetChoice::Kind kind = AssetChoice::Kind(ddlb_1->currentIndex());
    // The item's data is compared, not its text, which for a single asset includes the name: code
    // "A1" named "Lathe" reads "A1 Lathe" but carries "A1".
    const QString before = ddlb_2->currentData().toString();
    // Clearing and filling change the current index. Without the blocker each such change would
    // run setDefaultPeriod(), and a recalculation would overwrite the end month the user had set.
    const QSignalBlocker blocker(ddlb_2);
    ddlb_2->clear();
    QStringList values;
    for (const ScheduleAsset& asset : all_) {
        if (kind == AssetChoice::Category) values << asset.category;
        if (kind == AssetChoice::Department) values << asset.department;
        if (kind == AssetChoice::One) values << asset.code;
    }
    QHash<QString, QString> names;
    for (const ScheduleAsset& asset : all_) names.insert(asset.code, asset.name);
    for (const QString& value : distinct(values))
        ddlb_2->addItem(kind == AssetChoice::One ? value + u" "_s + names.value(value) : value,
                        value);
    // A value that is gone gives -1, raised to 0 for the first entry; in an empty list nothing is
    // selected.
    ddlb_2->setCurrentIndex(std::max(0, ddlb_2->findData(before)));
    ddlb_2->setEnabled(kind != AssetChoice::All);
    static const QString kValueNames[] = {u"资产范围"_s, u"类别名称"_s, u"部门名称"_s,
                                          u"固定资产编号"_s};
    ddlb_2->setAccessibleName(kValueNames[kind]);
    ddlb_2->setAccessibleDescription(kValueNames[kind]);
}

AssetChoice ScheduleWindow::choice() const {
    return {AssetChoice::Kind(ddlb_1->currentIndex()), ddlb_2->currentData().toString()};
}

// This month to the last month of depreciation of the longest-lived asset chosen.
void ScheduleWindow::setDefaultPeriod() {
    const QDate thisMonth = monthOf(today());
    // The start month is set only for the opening schedule; later choices keep the user's own.
    if (opening_) em_1->setDate(thisMonth);
    const std::optional<QDate> end = longestLifeEnd(chosenAssets(all_, choice()));
    // The end is held at the start or later. With a start of 2024-05 and a last month of 2023-12,
    // or with no end month at all, it becomes 2024-05.
    em_2->setDate(end && *end > em_1->date() ? *end : em_1->date());
}

// A new control for each schedule: the shape and the months decide its columns.
void ScheduleWindow::showSchedule(ScheduleShape shape, RowBuffer rows) {
    QList<QDate> months;
    // A start of 2024-11 with monthsShown_ at 3 gives 2024-11, 2024-12 and 2025-01; at 0 the list
    // is empty.
    for (int i = 0; i < monthsShown_; ++i) months << fromShown_.addMonths(i);
    const ViewDef view =
        shape == ScheduleShape::AssetAndMonth ? scheduleView() : scheduleByMonthsView(months);
    // Asked before the old grid is deleted, so that the new one can take over the focus; ended()
    // relies on finding it in the grid.
    const bool hadFocus = dw_1 && dw_1->hasFocus();
    // The output goes first because it was built on the grid. Pointers got earlier from report()
    // and output() are invalid from here on, so users must fetch them again, as the chart does on
    // finished().
    delete output_;
    delete dw_1;
    dw_1 = new DataViewControl(view, {viewLookup(), globals_.messages}, area_);
    dw_1->setObjectName(u"dw_1"_s);
    dw_1->setAccessibleName(u"折旧明细表"_s);
    area_->layout()->addWidget(dw_1);
    output_ = new ViewOutput(*dw_1, *this, globals_);
    shownShape_ = shape;
    // The rows go in before rowfocuschanged is connected, so filling the grid does not reach that
    // handler; the emit at the end announces the current asset once.
    dw_1->store().takeRetrieved({}, std::move(rows));
    setTabOrder(em_2, dw_1);
    setTabOrder(dw_1, cb_1);
    if (hadFocus) dw_1->setFocus();
    connect(dw_1, &DataViewControl::rowfocuschanged, this,
            [this](int row) { emit currentAssetChanged(assetOfRow(row)); });
    emit currentAssetChanged(assetOfRow(dw_1->getrow()));
}

// Rows must follow the order of shown_, in blocks of monthsShown_ rows when there is one per
// month: with 12 months, rows 1 to 12 give index 0 and row 13 gives 12 / 12 = 1. The lower bound
// of 1 avoids dividing by zero. The pointer leads into shown_, so it must not be kept past the
// next schedule.
const ScheduleAsset* ScheduleWindow::assetOfRow(int row) const {
    if (row < 1 || !dw_1 || row > dw_1->rowcount()) return nullptr;
    const int index = shownShape_ == ScheduleShape::AssetAndMonth
                          ? (row - 1) / std::max(1, monthsShown_)
                          : row - 1;
    return index < shown_.size() ? &shown_[index] : nullptr;
}

}  // namespace pelx
