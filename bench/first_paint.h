#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace bench {

// Watches the application for the first paint of a top-level window named
// `window` (its objectName); then prints "<label> <resident kB>" on stdout, at
// once, and calls `then`. The benchmark times a program up to that line.
class FirstPaint : public QObject {
public:
    FirstPaint(QString window, QString label, std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString window_;
    QString label_;
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace bench
