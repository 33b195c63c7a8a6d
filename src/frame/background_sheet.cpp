/*
 * Shows one picture on a plain-coloured, disabled widget, either stretched over the whole area or
 * centred at its own size. init measures the picture and stores that size; every later resize lays
 * the picture out again from it.
 */
#include "frame/background_sheet.h"

#include "frame/picture_control.h"
#include "ui/window_units.h"

#include <QPalette>
#include <QResizeEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pelx {

BackgroundSheet::BackgroundSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(u"w_back"_s);
    setGeometry(unitsToPixels(823, 360, 2016, 1208));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, plainColor());
    setPalette(palette);
    setAutoFillBackground(true);
    setEnabled(false);

    p_1 = new PictureControl(this);
    p_1->setObjectName(u"p_1"_s);
    p_1->setGeometry(unitsToPixels(0, 0, 1458, 988));
    p_1->setEnabled(false);
    open();
}

QColor BackgroundSheet::plainColor() {
    return QColor(0x4a, 0x5a, 0x6e);
}

void BackgroundSheet::open() {
    isfullscreen = true;
    oldheight = qint16(p_1->height());
    oldwidth = qint16(p_1->width());
}

void BackgroundSheet::init(const QString& as_picture, bool as_isfullscreen) {
    isfullscreen = as_isfullscreen;
    // Original size is on while the picture is loaded, so that the height and width read below are
    // the picture's own and not those of the last layout.
    p_1->setOriginalSize(true);
    p_1->setPictureName(as_picture);
    oldheight = qint16(p_1->height());
    oldwidth = qint16(p_1->width());
    p_1->setOriginalSize(false);
    layoutPicture(width(), height());
}

void BackgroundSheet::resizeEvent(QResizeEvent* event) {
    layoutPicture(event->size().width(), event->size().height());
}

void BackgroundSheet::layoutPicture(int newwidth, int newheight) {
    p_1->setUpdatesEnabled(false);
    if (isfullscreen) {
        p_1->setGeometry(0, 0, newwidth, newheight);
    } else {
        p_1->resize(oldwidth, oldheight);
        // A picture larger than the sheet starts at 0 and is cut off at the right and bottom.
        // Width 801 with a picture of 400 gives x = 200.
        const int x = std::max(0, int((newwidth - int(oldwidth)) * 0.5));
        const int y = std::max(0, int((newheight - int(oldheight)) * 0.5));
        p_1->move(x, y);
    }
    p_1->setUpdatesEnabled(true);
}

}  // namespace pelx
