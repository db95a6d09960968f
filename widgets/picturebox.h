#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace tarv {

// A picture at a fixed place and size. Its whole rectangle takes the mouse,
// also where the picture is transparent or when it holds no picture at all.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A null pixmap means no picture.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

    // A colour laid over the picture's own pixels, its transparent parts
    // left clear; an invalid colour takes it off.
    void setTint(const QColor& tint);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

signals:
    // The left button went down and came up again inside the box.
    void clicked();
    // Any button came up inside the box.
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void tintPicture();

    QPixmap picture_;
    QColor tint_;
    QPixmap tinted_;
    int tag_ = 0;
    bool leftPressed_ = false;
};

} // namespace tarv
