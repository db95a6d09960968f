#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

#include "canvas.h"
#include "painters.h"

namespace {

// Two-colour cursors: black shapes with a white outline as wide as one
// logical pixel, on a transparent ground, with no blended pixels at all.
QImage monochrome(int scale, const std::function<void(QPainter&)>& shapes)
{
    QImage mask(QSize(32, 32) * scale, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        shapes(p);
    }
    const auto black = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && qAlpha(mask.pixel(x, y)) != 0;
    };
    QImage out(mask.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            QRgb c = 0;
            if (black(x, y)) {
                c = qRgba(0, 0, 0, 255);
            } else {
                for (int dy = -scale; dy <= scale && c == 0; ++dy)
                    for (int dx = -scale; dx <= scale && c == 0; ++dx)
                        // A round pen: the corners of the square reach too far at 2x.
                        if (dx * dx + dy * dy <= scale * scale + 1 && black(x + dx, y + dy))
                            c = qRgba(255, 255, 255, 255);
            }
            out.setPixel(x, y, c);
        }
    return finishTransparent(out, scale);
}

QPointF polar(QPointF c, qreal r, qreal degrees)
{
    const qreal a = degrees * std::numbers::pi / 180.0;
    return c + QPointF(r * std::cos(a), r * std::sin(a));
}

// An arc of the ring from `from` to `to` degrees (clockwise on screen), with
// an arrowhead at either end pointing along the ring, away from the arc.
QPainterPath headedArc(QPointF c, qreal radius, qreal thickness, qreal from, qreal to, qreal headLength,
                       qreal headWidth)
{
    const qreal headDegrees = headLength / radius * 180.0 / std::numbers::pi;
    const qreal a0 = from + headDegrees, a1 = to - headDegrees;
    QPainterPath path;
    path.moveTo(polar(c, radius, from));
    path.lineTo(polar(c, radius + headWidth / 2, a0));
    for (qreal a = a0; a < a1; a += 3)
        path.lineTo(polar(c, radius + thickness / 2, a));
    path.lineTo(polar(c, radius + thickness / 2, a1));
    path.lineTo(polar(c, radius + headWidth / 2, a1));
    path.lineTo(polar(c, radius, to));
    path.lineTo(polar(c, radius - headWidth / 2, a1));
    for (qreal a = a1; a > a0; a -= 3)
        path.lineTo(polar(c, radius - thickness / 2, a));
    path.lineTo(polar(c, radius - thickness / 2, a0));
    path.lineTo(polar(c, radius - headWidth / 2, a0));
    path.closeSubpath();
    return path;
}

} // namespace

QImage paintRotateCursor(int scale)
{
    return monochrome(scale, [](QPainter& p) {
        const QPointF centre(15.5, 15.5);
        const qreal radius = 12.5, gap = 20; // degrees between facing tips
        p.drawPath(headedArc(centre, radius, 3, 90 + gap / 2, 270 - gap / 2, 5, 8));
        p.drawPath(headedArc(centre, radius, 3, 270 + gap / 2, 450 - gap / 2, 5, 8));
    });
}

QImage paintMovePieceCursor(int scale)
{
    return monochrome(scale, [](QPainter& p) {
        const auto diamond = [&](QPointF c, qreal r) {
            p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
        };
        diamond(QPointF(24.5, 6.5), 6);
        diamond(QPointF(6.5, 24.5), 6);
        // The arrow from lower left to upper right, through the hotspot; its
        // heads have legs along the axes, which stay crisp at one pixel.
        const qreal low = 11, high = 20, leg = 4.5, shaft = 0.8;
        p.drawPolygon(QPolygonF({QPointF(high, low), QPointF(high - leg, low), QPointF(high, low + leg)}));
        p.drawPolygon(QPolygonF({QPointF(low, high), QPointF(low + leg, high), QPointF(low, high - leg)}));
        const QPointF a(low + 1, high - 1), b(high - 1, low + 1), across(shaft, shaft);
        p.drawPolygon(QPolygonF({a - across, b - across, b + across, a + across}));
    });
}
