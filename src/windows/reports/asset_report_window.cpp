/*
 * Shows the rows of one view for one date. The button, the activation of a free-standing window
 * and the activation of the sheet around it all end in retrieve(), which hands the date to the
 * background retrieval. The constructor itself requests no rows, so the first ones come with the
 * first activation or click.
 */
#include "windows/reports/asset_report_window.h"

#include "dataview/widgets/data_view_control.h"
#include "dataview/widgets/view_output.h"
#include "dataview/widgets/window_retrieval.h"
#include "text/runtime_functions.h"
#include "ui/date_mask_edit.h"
#include "ui/globals.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"
#include "windows/reports/report_controls.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

AssetReportWindow::AssetReportWindow(Globals& globals, const QString& view, QWidget* parent)
    : QWidget(parent), globals_(globals) {
    useButtonFace(this);
    setFont(windowFont());
    createControls(view);
}

void AssetReportWindow::createControls(const QString& view) {
    st_1 = new QLabel(u"指定日期"_s, this);
    st_1->setObjectName(u"st_1"_s);
    st_1->setGeometry(unitsToPixels(96, 84, 302, 60));
    cb_2 = reportButton(u"cb_2"_s, u"关闭"_s, {1243, 72, 347, 92}, this);
    cb_1 = reportButton(u"cb_1"_s, u"统计"_s, {901, 72, 347, 92}, this);
    em_1 = new DateMaskEdit(today(), *globals_.messages, this);
    em_1->setObjectName(u"em_1"_s);
    em_1->setAccessibleName(u"指定日期"_s);
    em_1->setGeometry(unitsToPixels(434, 76, 457, 92));
    st_1->setBuddy(em_1);
    dw_1 = reportControl(globals_, view, {46, 204, 3451, 1548}, this);
    setTabOrder(em_1, dw_1);
    setTabOrder(dw_1, cb_2);
    setTabOrder(cb_2, cb_1);
    em_1->setFocus();  // first in the tab order: the date is what one types here
    // Takes the grid and the button, so both must exist by now; retrieve() uses retrieval_ without
    // a null check.
    retrieval_ = new WindowRetrieval(*dw_1, *this, globals_, {dw_1, cb_1});
    output_ = new ViewOutput(*dw_1, *this, globals_);
    connect(cb_1, &QPushButton::clicked, this, &AssetReportWindow::retrieve);
    connect(cb_2, &QPushButton::clicked, this, [this] { closeWindow(this); });
}

// When take() gives no date, no request is made.
void AssetReportWindow::retrieve() {
    const std::optional<QDate> rq = em_1->take();
    if (!rq) return;
    retrieval_->request({*rq});
}

// As a sheet the window is activated through its sub-window, which it follows
// from the moment it is put into one; on its own, as a window of its own.
void AssetReportWindow::followSheet() {
    auto* sheet = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sheet) return;
    connect(sheet, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // Only the step from inactive to active counts. A change that leaves the active
                // bit set, such as maximising the active sheet, retrieves nothing.
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) retrieve();
            });
}

// ParentChange arrives after the parent has changed, so followSheet() sees the new one. The
// isWindow() test leaves an embedded window to its sheet's signal, for Qt sends WindowActivate to
// child widgets too. The base class still gets each event.
bool AssetReportWindow::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) followSheet();
    if (event->type() == QEvent::WindowActivate && isWindow()) retrieve();
    return QWidget::event(event);
}

}  // namespace pelx
