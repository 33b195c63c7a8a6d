/*
 * Stands in for real message boxes: each call is recorded, and questions are answered from a
 * queue.
 */
#include "support/scripted_message_boxes.h"

namespace pelx::test {

void ScriptedMessageBoxes::message(const QString& title, const QString& text) {
    shown_.append({title, text, false});
}

int ScriptedMessageBoxes::ask(const QString& title, const QString& text, Icon) {
    shown_.append({title, text, true});
    // Answers are used up in order; 1 is Yes.
    return answers_.isEmpty() ? 1 : answers_.takeFirst();
}

QStringList ScriptedMessageBoxes::texts() const {
    QStringList all;
    for (const Shown& s : shown_) all << s.text;
    return all;
}

}  // namespace pelx::test
