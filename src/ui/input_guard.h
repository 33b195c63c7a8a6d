#pragma once

#include <QObject>

namespace pelx {

// While it lives, the program takes no input but Escape, which asks the work in
// hand to stop: while an export reads the rows or an import writes in its
// transaction, nothing may change the rows, act on the connection or close a
// window.
class InputGuard : public QObject {
    Q_OBJECT
public:
    InputGuard();
    ~InputGuard() override;

    bool stopAsked() const { return stopAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stopAsked_ = false;
};

}  // namespace pelx
