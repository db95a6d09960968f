/*
 * Paints a picture with an optional tint and turns mouse presses and releases into signals.
 * setPicture and setTint both rebuild the cached tinted_, so painting only picks one of two
 * pixmaps. A click spans two events: the press sets leftPressed_ and the release uses it up.
 */
#include "widgets/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarv {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    tintPicture();
    update();
}

void PictureBox::setTint(const QColor& tint)
{
    tint_ = tint;
    tintPicture();
    update();
}

// At the picture's own pixel ratio, so the tinted picture is as sharp.
void PictureBox::tintPicture()
{
    // Cleared first, so that without a valid tint paintEvent falls back to picture_.
    tinted_ = QPixmap();
    if (!tint_.isValid() || picture_.isNull())
        return;
    tinted_ = picture_.copy();
    QPainter painter(&tinted_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // Device pixels counted as logical ones: more than enough to cover it.
    painter.fillRect(tinted_.rect(), tint_);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, tinted_.isNull() ? picture_ : tinted_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    const bool inside = rect().contains(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && leftPressed_ && inside;
    // Reset for releases outside too, so an old press cannot complete a later click.
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (!inside)
        return;
    if (click)
        emit clicked();
    emit mouseReleased(event->button());
}

} // namespace tarv
