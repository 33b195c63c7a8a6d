#pragma once

#include <QObject>

class QWidget;

namespace pelx {

// What the frame's "输出" menu does with the sheet in front.
enum class OutputAction { Print, Preview, Export };

// The output a working window offers: printing, its preview and export of what
// its view shows. A window that offers them holds one as a direct child; the
// frame asks for it and knows nothing else of the window.
class OutputProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void run(OutputAction action) = 0;
};

// The output the working window offers, nullptr when it offers none.
OutputProvider* outputOf(QWidget* window);

}  // namespace pelx
