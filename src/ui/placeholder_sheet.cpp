/*
 * Builds a blank sheet without a parent, which the caller must own.
 */
#include "ui/placeholder_sheet.h"

#include "ui/window_controls.h"

#include <QWidget>

namespace pelx {

QWidget* makePlaceholderSheet(Globals&) {
    auto* sheet = new QWidget;
    useButtonFace(sheet);
    return sheet;
}

}  // namespace pelx
