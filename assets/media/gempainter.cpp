/*
 * Paints a glossy diamond and the dark ground behind it with plain QPainter gradients. A gem is
 * built in layers round its own origin, from body through shade and table to highlights, so the
 * order of drawing matters: each later layer lies over the earlier ones. Painter state is saved
 * and restored around a gem, so callers keep their own transform, pen and brush.
 */
#include "assets/media/gempainter.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPen>
#include <QPainterPath>
#include <QRadialGradient>

namespace tarv::media {

void drawGem(QPainter& p, QPointF centre, double across, const QColor& colour, double angle,
             double squash)
{
    const double h = across / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(angle);
    // Applied to the shape before the rotation, so the squash follows the gem's own axis. It must
    // be above zero; 0.88 gives 0.88 of the height and about 1.07 of the width.
    p.scale(1 / std::sqrt(squash), squash);

    QPainterPath outline;
    outline.moveTo(0, -h);
    outline.lineTo(h, 0);
    outline.lineTo(0, h);
    outline.lineTo(-h, 0);
    outline.closeSubpath();

    QLinearGradient body(-h / 2, -h / 2, h / 2, h / 2);
    body.setColorAt(0, colour.lighter(135));
    body.setColorAt(0.5, colour);
    body.setColorAt(1, colour.darker(185));
    p.setPen(QPen(colour.darker(260), std::max(1.0, across / 28)));
    p.setBrush(body);
    p.drawPath(outline);

    // The lower right facets lie in shade, which gives the stone its depth.
    QPainterPath shade;
    shade.moveTo(h, 0);
    shade.lineTo(0, h);
    shade.lineTo(-h, 0);
    // This inner point lies above the bottom corner, which turns the shade into a V along the two
    // lower edges.
    shade.lineTo(0, h * 0.35);
    shade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(shade);

    // The table: a smaller diamond with a soft glow.
    const double t = h * 0.42;
    QPainterPath table;
    table.moveTo(0, -t);
    table.lineTo(t, 0);
    table.lineTo(0, t);
    table.lineTo(-t, 0);
    table.closeSubpath();
    QRadialGradient glow(QPointF(-t / 3, -t / 3), t * 1.4);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour);
    p.setBrush(glow);
    p.drawPath(table);

    // The highlight along the upper left edge.
    p.save();
    // The turn by -45 degrees lays the flat ellipse parallel to the upper left edge, and 0.42 +
    // 0.42 < 1 keeps its centre inside the outline.
    p.translate(-h * 0.42, -h * 0.42);
    p.rotate(-45);
    QRadialGradient shine(QPointF(0, 0), h * 0.36);
    shine.setColorAt(0, QColor(255, 255, 255, 240));
    shine.setColorAt(0.55, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(0, 0), h * 0.42, h * 0.14);
    p.restore();
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(-h * 0.18, -h * 0.5), h * 0.07, h * 0.07);

    p.restore();
}

void drawBackdrop(QPainter& p, int size)
{
    // The corners lie about 0.71 of the size from the middle, so they come close to the darkest
    // colour at 0.75.
    QRadialGradient ground(QPointF(size / 2.0, size / 2.0), size * 0.75);
    ground.setColorAt(0, QColor(0x1E, 0x22, 0x36));
    ground.setColorAt(1, QColor(0x04, 0x05, 0x0A));
    p.fillRect(0, 0, size, size, ground);
}

} // namespace tarv::media
