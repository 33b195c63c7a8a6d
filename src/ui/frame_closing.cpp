/*
 * Marks a sheet with a dynamic property while a ClosingWithFrame lives; isClosingWithFrame reads
 * it from the sheet around a window.
 */
#include "ui/frame_closing.h"

#include "ui/sheet_focus.h"

namespace pelx {
namespace {

constexpr char kMark[] = "pelxClosingWithFrame";

}  // namespace

ClosingWithFrame::ClosingWithFrame(QWidget* sheet) : sheet_(sheet) {
    sheet_->setProperty(kMark, true);
}

ClosingWithFrame::~ClosingWithFrame() {
    // The sheet may be deleted first; an invalid QVariant removes the property.
    if (sheet_) sheet_->setProperty(kMark, QVariant());
}

bool isClosingWithFrame(QWidget* window) {
    const QWidget* sheet = sheetOf(window);
    return sheet && sheet->property(kMark).toBool();
}

}  // namespace pelx
