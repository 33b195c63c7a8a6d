#pragma once

#include <QDate>
#include <QLineEdit>

namespace pelx {

// An edit mask for a date, "yyyy-mm-dd": the user types over the digits. Text
// that is no date is not accepted: on leaving the field or pressing Enter it
// goes back to the last date accepted, so the field always yields a real date.
class DateMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateMaskEdit(const QDate& date, QWidget* parent = nullptr);

    void setDate(const QDate& date);
    // The date typed, when it is one, else the last date accepted.
    QDate date() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void settle();
    QDate typed() const;

    QDate accepted_;
};

}  // namespace pelx
