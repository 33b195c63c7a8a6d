#pragma once

#include "ui/output_provider.h"

#include <QObject>

class QMdiArea;

namespace pelx {

class MainMenu;

// The "输出" entries of the frame's menu act on the sheet in front; they are
// enabled only while that sheet offers output (see OutputProvider).
class OutputMenu : public QObject {
    Q_OBJECT
public:
    OutputMenu(MainMenu& menu, QMdiArea& area);

    // Enables or disables the entries for the sheet in front now.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OutputProvider* front() const;
    void run(OutputAction action);

    MainMenu& menu_;
    QMdiArea& area_;
};

}  // namespace pelx
