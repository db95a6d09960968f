#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace tarv {

// A button that is only its picture: no frame of its own, a thin raised edge
// while the mouse is over it and a thin sunken edge while it is pressed.
// By default it takes no keyboard focus.
class FlatPictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit FlatPictureButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace tarv
