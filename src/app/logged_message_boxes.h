#pragma once

#include "ui/message_boxes.h"

#include <memory>

namespace pelx {

// Shows every message through `shown` and writes it to the log first, so that a
// failure's text outlives its box. Confirmations are not logged.
class LoggedMessageBoxes : public MessageBoxes {
public:
    explicit LoggedMessageBoxes(std::unique_ptr<MessageBoxes> shown);

    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text, Icon icon = Question) override;

private:
    std::unique_ptr<MessageBoxes> shown_;
};

}  // namespace pelx
