#pragma once

#include "ui/message_boxes.h"

namespace pelx {

// Modal QMessageBox over the active window; the button texts come from Qt's
// own translations, so they read in Chinese once the translator is loaded.
class QtMessageBoxes : public MessageBoxes {
public:
    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text, Icon icon = Question) override;
};

}  // namespace pelx
