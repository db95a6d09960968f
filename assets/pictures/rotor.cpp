/*
 * Paints two curved arrows chasing each other round a circle, on a transparent canvas.
 * curvedArrow() builds each outline from points given by onCircle(), both outlines join in one
 * path, and that path becomes a single cushion-shaped relief. One relief for both means they share
 * one shadow and one sheen across their common bounds.
 */
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "canvas.h"
#include "painters.h"
#include "relief.h"

namespace {

// Screen y grows downward, so 0 degrees is to the right of c and 90 is below it.
QPointF onCircle(QPointF c, qreal r, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// An arrow bent along the circle, running clockwise (angles grow clockwise on
// screen) from `from` to the tip at `to`.
QPainterPath curvedArrow(QPointF c, qreal radius, qreal thickness, qreal from, qreal headStart, qreal to,
                         qreal headWidth)
{
    const qreal inner = radius - thickness / 2, outer = radius + thickness / 2;
    QPainterPath body;
    body.moveTo(onCircle(c, outer, from));
    // Steps of 2 degrees approximate the arc. The loop stops short of headStart, and the line
    // after it adds that exact angle whatever the span. The outline then goes round the head and
    // returns along the inner edge.
    for (qreal a = from; a < headStart; a += 2)
        body.lineTo(onCircle(c, outer, a));
    body.lineTo(onCircle(c, outer, headStart));
    body.lineTo(onCircle(c, radius + headWidth / 2, headStart));
    body.lineTo(onCircle(c, radius, to));
    body.lineTo(onCircle(c, radius - headWidth / 2, headStart));
    for (qreal a = headStart; a > from; a -= 2)
        body.lineTo(onCircle(c, inner, a));
    body.lineTo(onCircle(c, inner, from));
    body.closeSubpath();
    return body;
}

} // namespace

QImage paintRotor(int scale)
{
    QImage canvas = blankCanvas(QSize(60, 60), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    const QPointF c(30, 29.5);
    QPainterPath arrows = curvedArrow(c, 19, 8.5, 196, 318, 352, 19);
    // The same arrow turned by 180 degrees: 196, 318 and 352 become 16, 138 and 172. That leaves
    // 24 degrees between each tip and the next tail.
    arrows.addPath(curvedArrow(c, 19, 8.5, 16, 138, 172, 19));

    ReliefStyle style;
    style.ramp = {QColor(0x06, 0x14, 0x50), QColor(0x22, 0x5c, 0xe8), QColor(0xd8, 0xe6, 0xff)};
    // Less than half the 8.5 thickness, so the two rims do not meet along the shaft.
    style.bevel = 3.2F;
    style.steepness = 1.0F;
    style.rounded = true;
    style.contrast = 1.5F;
    style.specular = 0.6F;
    style.shininess = 28.0F;
    style.sheen = 0.25F;
    const Relief rotor = makeRelief([&](QPainter& m) { m.drawPath(arrows); }, arrows.boundingRect(), scale, style);
    castShadow(p, rotor, QPointF(1.2, 1.8), 1.4F, 0.7F);
    placeRelief(p, rotor);
    p.end();
    return finishTransparent(canvas, scale);
}
