/*
 * Loads a picture by file name and paints it scaled to the widget's rectangle, repainting whenever
 * the name is set.
 */
#include "frame/picture_control.h"

#include <QPainter>

namespace pelx {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::setPictureName(const QString& picturename) {
    picturename_ = picturename;
    picture_ = picturename.isEmpty() ? QPixmap() : QPixmap(picturename);
    // The size is taken only here, so setOriginalSize must come before setPictureName to affect
    // that picture.
    if (originalsize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
}

}  // namespace pelx
