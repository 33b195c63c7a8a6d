/*
 * Wraps the message boxes it takes ownership of: title and text are joined into one log entry, and
 * the answer to a question is handed back unchanged.
 */
#include "app/logged_message_boxes.h"

#include "app/start_log.h"

using namespace Qt::StringLiterals;

namespace pelx {

LoggedMessageBoxes::LoggedMessageBoxes(std::unique_ptr<MessageBoxes> shown)
    : shown_(std::move(shown)) {}

void LoggedMessageBoxes::message(const QString& title, const QString& text) {
    writeLog(u"%1：%2"_s.arg(title, text));
    shown_->message(title, text);
}

int LoggedMessageBoxes::ask(const QString& title, const QString& text, Icon icon) {
    return shown_->ask(title, text, icon);
}

}  // namespace pelx
