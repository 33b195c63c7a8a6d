/*
 * Plays back prepared answers from the front of each list and uses each one once, so a test fills
 * the lists in the order it expects the questions.
 */
#include "scripted_first_start.h"

namespace pelx::test {

FirstStartQuestions::Choice ScriptedFirstStart::choose(const QString& folder) {
    askedFolders << folder;
    return choices.isEmpty() ? Choice::Quit : choices.takeFirst();
}

std::optional<FirstStartQuestions::NewPassword> ScriptedFirstStart::newPassword() {
    if (passwords.isEmpty()) return std::nullopt;
    return passwords.takeFirst();
}

std::optional<QString> ScriptedFirstStart::existingFile() {
    if (files.isEmpty()) return std::nullopt;
    return files.takeFirst();
}

}  // namespace pelx::test
