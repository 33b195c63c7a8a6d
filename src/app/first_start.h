#pragma once

#include <QString>

#include <optional>

namespace pelx {

class MessageBoxes;

// What a person is asked when the register folder holds no register yet. The
// Qt implementation shows dialogs; tests plug in scripted answers.
class FirstStartQuestions {
public:
    enum class Choice { NewRegister, DemoRegister, ExistingFile, Quit };
    struct NewPassword {
        QString password;
        QString again;
    };
    virtual ~FirstStartQuestions() = default;
    // What to do about `folder`, whose register is missing.
    virtual Choice choose(const QString& folder) = 0;
    // The administrator's password for a new register, typed twice; nullopt when
    // the person cancels.
    virtual std::optional<NewPassword> newPassword() = 0;
    // A register file elsewhere; nullopt when the person cancels.
    virtual std::optional<QString> existingFile() = 0;
};

// Puts a register into the working directory `folder` as the person chooses: a
// new empty one or the demo register, with the administrator password set then
// and there, or a link to an existing file that is a usable register. False when
// the person quits; every failure has been shown and the choice is offered again.
bool provideRegister(const QString& folder, FirstStartQuestions& questions, MessageBoxes& messages);

}  // namespace pelx
