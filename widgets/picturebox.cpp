#include "widgets/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && inside;
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (!inside)
        return;
    if (click)
        emit clicked();
    emit mouseReleased(event->button());
}

} // namespace tarv
