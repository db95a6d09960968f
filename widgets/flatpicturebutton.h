#pragma once

#include <QPixmap>

#include "widgets/flatbutton.h"

namespace tarv {

// A flat button that is only its picture.
class FlatPictureButton : public FlatButton {
    Q_OBJECT

public:
    using FlatButton::FlatButton;

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintFace(QPainter& painter, QPoint pushed) override;

private:
    QPixmap picture_;
};

} // namespace tarv
