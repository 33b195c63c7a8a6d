#pragma once

#include <QPointer>
#include <QWidget>

namespace pelx {

// The frame closes its sheets one after another ("退出", or the frame's own
// close): while it asks a sheet, the sheet is marked, so that a question the
// window asks then names the window, as several may ask in turn. A sheet's own
// close leaves it unmarked.
class ClosingWithFrame {
public:
    explicit ClosingWithFrame(QWidget* sheet);
    ~ClosingWithFrame();
    ClosingWithFrame(const ClosingWithFrame&) = delete;
    ClosingWithFrame& operator=(const ClosingWithFrame&) = delete;

private:
    QPointer<QWidget> sheet_;
};

// The frame is closing the sheet that holds `window`.
bool isClosingWithFrame(QWidget* window);

}  // namespace pelx
