#pragma once

#include "app/first_start.h"

#include <QList>
#include <QStringList>

namespace pelx::test {

// Answers the first-start questions from a script and records the folders it
// was asked about. An empty script quits, cancels the password and the file.
class ScriptedFirstStart : public FirstStartQuestions {
public:
    Choice choose(const QString& folder) override;
    std::optional<NewPassword> newPassword() override;
    std::optional<QString> existingFile() override;

    QList<Choice> choices;
    QList<NewPassword> passwords;
    QStringList files;
    QStringList askedFolders;
};

}  // namespace pelx::test
