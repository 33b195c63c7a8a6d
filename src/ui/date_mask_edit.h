#pragma once

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace pelx {

class MessageBoxes;

// An edit mask for a date, "yyyy-mm-dd": the user types over the digits. Text
// that is no date is refused with a message, on leaving the field, on Enter and
// when the date is taken, and the field shows the date it held before again:
// the one last set or taken, which is the date of the figures beside it.
// A field that may stay empty takes an empty text as no date (a null QDate).
class DateMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    DateMaskEdit(const QDate& date, MessageBoxes& messages, QWidget* parent = nullptr);

    // From now on the field may be left empty, and a null date empties it.
    void allowEmpty() { emptyAllowed_ = true; }
    void setDate(const QDate& date);
    // The date typed, from now on the one to go back to; nothing when the text
    // is no date (refused as on leaving the field).
    std::optional<QDate> take();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool check();
    QDate typed() const;
    bool isEmpty() const;
    void showAccepted();

    MessageBoxes& messages_;
    QDate accepted_;
    bool emptyAllowed_ = false;
};

}  // namespace pelx
