#include "widgets/flatpicturebutton.h"

#include <QPainter>

#include "widgets/bevel.h"

namespace tarv {

FlatPictureButton::FlatPictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving
}

void FlatPictureButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void FlatPictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    if (pressed)
        bevel::frame3D(painter, rect(), bevel::Shadow, bevel::Highlight, 1);
    else if (underMouse())
        bevel::frame3D(painter, rect(), bevel::Highlight, bevel::Shadow, 1);
    if (picture_.isNull())
        return;
    // A pressed button shows its picture one pixel down and right, as if pushed in.
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (pressed)
        topLeft += QPoint(1, 1);
    painter.drawPixmap(topLeft, picture_);
}

} // namespace tarv
