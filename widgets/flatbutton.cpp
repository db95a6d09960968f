/*
 * Draws a one-pixel edge that depends on the button's state, then has the subclass paint its face
 * over it through paintFace().
 */
#include "widgets/flatbutton.h"

#include <QPainter>

#include "widgets/bevel.h"

namespace tarv {

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover); // repaint on entering and leaving
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    // Tested before the hover, as the mouse is usually over a pressed button too.
    if (pressed)
        bevel::frame3D(painter, rect(), bevel::Shadow, bevel::Highlight, 1);
    else if (underMouse())
        bevel::frame3D(painter, rect(), bevel::Highlight, bevel::Shadow, 1);
    paintFace(painter, pressed ? QPoint(1, 1) : QPoint(0, 0));
}

} // namespace tarv
