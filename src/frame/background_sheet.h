#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace pelx {

class PictureControl;

// w_back: the picture behind every working sheet. It lives in the frame's client
// area below the MDI sheets but outside the MDI area's list of sheets, so it is
// never activated, never reached by Ctrl+Tab and never raised above a working
// sheet; disabled, it takes neither clicks nor the focus.
class BackgroundSheet : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundSheet(QWidget* parent = nullptr);

    void init(const QString& as_picture, bool as_isfullscreen);

    // What shows where there is no picture: the frame's own client-area colour.
    static QColor plainColor();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void open();
    void layoutPicture(int newwidth, int newheight);

    PictureControl* p_1;
    bool isfullscreen = true;
    qint16 oldwidth = 0;  // the picture's own size, as the picture control held it
    qint16 oldheight = 0;
};

}  // namespace pelx
