#pragma once

#include "ui/message_boxes.h"

#include <QList>
#include <QString>

namespace pelx::test {

// Records every box the program shows and answers confirmations from a script
// (Yes when the script is empty).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QString title;
        QString text;
        bool question = false;
    };

    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text, Icon icon = Question) override;

    void answer(QList<int> answers) { answers_ = std::move(answers); }  // 1 Yes, 2 No
    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    QString lastText() const { return shown_.isEmpty() ? QString() : shown_.last().text; }
    void clear() { shown_.clear(); }

private:
    QList<Shown> shown_;
    QList<int> answers_;
};

}  // namespace pelx::test
