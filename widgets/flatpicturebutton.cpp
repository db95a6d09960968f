/*
 * Paints a picture centred in the button, shifted by the pressed offset; without a picture it
 * draws nothing.
 */
#include "widgets/flatpicturebutton.h"

#include <QPainter>

namespace tarv {

void FlatPictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void FlatPictureButton::paintFace(QPainter& painter, QPoint pushed)
{
    if (picture_.isNull())
        return;
    // Logical size: 64 pixels at ratio 2 are centred as 32.
    const QSize size = picture_.deviceIndependentSize().toSize();
    const QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawPixmap(topLeft + pushed, picture_);
}

} // namespace tarv
