#include "ui/placeholder_sheet.h"

#include <QPalette>
#include <QWidget>

namespace pelx {

QWidget* makePlaceholderSheet(Globals&) {
    auto* sheet = new QWidget;
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    sheet->setPalette(palette);
    sheet->setAutoFillBackground(true);
    return sheet;
}

}  // namespace pelx
