#pragma once

#include <QString>

namespace pelx {

// Every message the program shows goes through this interface: the Qt one shows
// modal boxes, the tests plug in a scripted one that records and answers.
class MessageBoxes {
public:
    enum Icon { Information, Question, Exclamation, StopSign };
    virtual ~MessageBoxes() = default;
    // A plain message with one OK button.
    virtual void message(const QString& title, const QString& text) = 0;
    // A confirmation with Yes and No, No preselected: 1 for Yes, 2 for No.
    virtual int ask(const QString& title, const QString& text, Icon icon = Question) = 0;
};

}  // namespace pelx
