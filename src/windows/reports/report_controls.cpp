#include "windows/reports/report_controls.h"

#include "dataview/widgets/data_view_control.h"
#include "model/view_catalog.h"
#include "ui/globals.h"
#include "ui/window_units.h"

#include <QMdiSubWindow>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace pelx {

QFont reportFont() {
    return QFont(u"宋体"_s, 10, QFont::Normal);
}

void paintButtonFace(QWidget* window) {
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    window->setPalette(colours);
    window->setAutoFillBackground(true);
}

QPushButton* reportButton(const QString& name, const QString& text, const QRect& units,
                          QWidget* window) {
    auto* button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setFont(reportFont());
    button->setGeometry(unitsToPixels(units.x(), units.y(), units.width(), units.height()));
    return button;
}

void closeWindow(QWidget* window) {
    if (auto* sheet = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sheet->close();
    else
        window->close();
}

DataViewControl* reportControl(Globals& globals, const QString& view, const QRect& units,
                               QWidget* window) {
    auto* dw = new DataViewControl(*findView(view), {viewLookup(), globals.messages}, window);
    dw->setObjectName(u"dw_1"_s);
    dw->setGeometry(unitsToPixels(units.x(), units.y(), units.width(), units.height()));
    if (globals.sqlca) dw->settransobject(*globals.sqlca);
    return dw;
}

}  // namespace pelx
