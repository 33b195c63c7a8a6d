#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace pelx {

// A picture control: draws its picture stretched over its own rectangle, and
// with originalsize set takes the picture's own size when given a picture. It
// draws the same whether enabled or not, so a disabled control never greys its
// picture out. A missing or unreadable file shows nothing and keeps the size.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent = nullptr);

    void setOriginalSize(bool originalsize) { originalsize_ = originalsize; }
    bool originalSize() const { return originalsize_; }
    void setPictureName(const QString& picturename);
    QString pictureName() const { return picturename_; }
    bool hasPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool originalsize_ = false;
    QString picturename_;
    QPixmap picture_;
};

}  // namespace pelx
