#pragma once

#include <QObject>

namespace pelx {

// While an import writes, the program takes no input but Escape, which asks the
// import to stop: nothing else may act on the connection in the middle of its
// transaction, nor close a window.
class ImportInputGuard : public QObject {
    Q_OBJECT
public:
    ImportInputGuard();
    ~ImportInputGuard() override;

    bool stopAsked() const { return stopAsked_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stopAsked_ = false;
};

}  // namespace pelx
