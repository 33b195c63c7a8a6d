/*
 * Makes named buttons and bound grids for report windows from rectangles in window units, which
 * are converted to pixels here.
 */
#include "windows/reports/report_controls.h"

#include "dataview/widgets/data_view_control.h"
#include "model/view_catalog.h"
#include "ui/globals.h"
#include "ui/grow_with_window.h"
#include "ui/window_controls.h"
#include "ui/window_units.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

QPushButton* reportButton(const QString& name, const QString& text, const QRect& units,
                          QWidget* window) {
    QPushButton* button = makeButton(
        text, unitsToPixels(units.x(), units.y(), units.width(), units.height()), window);
    button->setObjectName(name);
    return button;
}

DataViewControl* reportControl(Globals& globals, const QString& view, const QRect& units,
                               QWidget* window) {
    // The result of findView() is dereferenced at once, so the view must be a name it can find.
    auto* dw = new DataViewControl(*findView(view), {viewLookup(), globals.messages}, window);
    dw->setObjectName(u"dw_1"_s);
    dw->setGeometry(unitsToPixels(units.x(), units.y(), units.width(), units.height()));
    growWithWindow(dw);
    // With sqlca null the control is still made, only not bound, and its window can be built all
    // the same.
    if (globals.sqlca) dw->settransobject(*globals.sqlca);
    return dw;
}

}  // namespace pelx
