#include "symbols.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "field.h"

namespace {

// Each shape is drawn in a box from -1 to 1. Shapes of little area are drawn
// larger, so all seven weigh about the same on a piece.
QPainterPath unitDisc()
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 0.86, 0.86);
    return path;
}

// A crescent moon: a disc with a bite taken from its upper right.
QPainterPath unitCrescent()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(0, 0), 0.95, 0.95);
    QPainterPath bite;
    bite.addEllipse(QPointF(0.46, -0.14), 0.8, 0.8);
    return disc.subtracted(bite).simplified();
}

QPainterPath unitTriangle()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, -1.0), QPointF(0.96, 0.7), QPointF(-0.96, 0.7), QPointF(0, -1.0)}));
    return path;
}

QPainterPath unitPlus()
{
    const qreal arm = 0.34, reach = 0.98;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(-arm, -reach), QPointF(arm, -reach), QPointF(arm, -arm), QPointF(reach, -arm),
                               QPointF(reach, arm), QPointF(arm, arm), QPointF(arm, reach), QPointF(-arm, reach),
                               QPointF(-arm, arm), QPointF(-reach, arm), QPointF(-reach, -arm), QPointF(-arm, -arm),
                               QPointF(-arm, -reach)}));
    return path;
}

QPainterPath unitStar()
{
    QPolygonF points;
    for (int i = 0; i <= 10; ++i) {
        const qreal r = i % 2 == 0 ? 1.08 : 0.46;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(r * std::cos(angle), 0.1 + r * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

// Two round lobes and a point below; the lobes' lower sides run straight on
// into the point.
QPainterPath unitHeart()
{
    const qreal r = 0.5, lobeY = -0.4;
    QPainterPath lobes;
    lobes.addEllipse(QPointF(-0.46, lobeY), r, r);
    lobes.addEllipse(QPointF(0.46, lobeY), r, r);
    const qreal side = r * std::numbers::sqrt2 / 2;
    QPainterPath body;
    body.addPolygon(QPolygonF({QPointF(0, 0.98), QPointF(-0.46 - side, lobeY + side), QPointF(0, lobeY),
                               QPointF(0.46 + side, lobeY + side), QPointF(0, 0.98)}));
    return lobes.united(body).simplified();
}

// A round body drawn out to a point at the top.
QPainterPath unitDrop()
{
    const QPointF centre(0, 0.3), tip(0, -1.04);
    const qreal r = 0.68;
    const qreal away = std::acos(r / (centre.y() - tip.y()));
    const qreal dx = r * std::sin(away), dy = -r * std::cos(away);
    QPainterPath round;
    round.addEllipse(centre, r, r);
    QPainterPath point;
    point.addPolygon(QPolygonF({tip, centre + QPointF(dx, dy), centre, centre + QPointF(-dx, dy), tip}));
    return round.united(point).simplified();
}

QPainterPath unitSymbol(int color)
{
    switch (color) {
    case 1:
        return unitHeart();
    case 2:
        return unitDisc();
    case 3:
        return unitStar();
    case 4:
        return unitPlus();
    case 5:
        return unitCrescent();
    case 6:
        return unitDrop();
    default:
        return unitTriangle();
    }
}

// Coverage of the path, shifted by `offset` logical pixels, on the canvas's device pixels.
Field coverage(const QImage& canvas, const QPainterPath& path, QPointF offset, int scale)
{
    QImage mask(canvas.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(offset);
        p.fillPath(path, Qt::black);
    }
    Field f(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* line = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            f.at(x, y) = float(line[x]) / 255.0F;
    }
    return f;
}

} // namespace

QPainterPath colorSymbol(int color, QPointF centre, qreal size)
{
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(size / 2, size / 2);
    return place.map(unitSymbol(color));
}

void engraveSymbol(QImage& canvas, const QPainterPath& symbol, int scale)
{
    // The walls are the same three quarters of a logical pixel at both
    // scales, so the cut looks equally deep; at 1x that keeps each wall
    // within one device pixel, and the edges crisp.
    const qreal wall = 0.75;
    const Field cut = coverage(canvas, symbol, QPointF(0, 0), scale);
    const Field fromUpperLeft = coverage(canvas, symbol, QPointF(wall, wall), scale);
    const Field fromLowerRight = coverage(canvas, symbol, QPointF(-wall, -wall), scale);

    constexpr float floorShade = 0.6F, wallShade = 0.35F, wallLight = 0.30F, rimLight = 0.28F;
    QImage out = canvas.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const float inside = cut.at(x, y);
            const float shadow = inside * (1.0F - fromUpperLeft.at(x, y));
            const float lit = inside * (1.0F - fromLowerRight.at(x, y));
            const float rim = (1.0F - inside) * fromUpperLeft.at(x, y);
            if (inside <= 0.0F && rim <= 0.0F)
                continue;
            const float a = float(qAlpha(line[x]));
            const float darken = (1.0F - floorShade * inside) * (1.0F - wallShade * shadow);
            const float lighten = std::min(1.0F, wallLight * lit + rimLight * rim);
            const auto channel = [&](int value) {
                const float dark = float(value) * darken;
                return int(std::lround(dark + (a - dark) * lighten));
            };
            line[x] = qRgba(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])), int(a));
        }
    }
    canvas = out;
}
