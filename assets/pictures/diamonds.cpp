/*
 * Draws glossy gems and composes them into a single piece, a group of four and an icon. One
 * routine builds a gem in layers, shadow, shaded relief and pale cap, with its measures taken from
 * the gem's width and height so that it works at different sizes. Symbols are cut into the
 * finished image and not through the painter, so the painter is ended before that step.
 */
#include "diamonds.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "canvas.h"
#include "layout.h"
#include "painters.h"
#include "relief.h"
#include "symbols.h"

namespace {

QPolygonF diamond(QPointF c, qreal w, qreal h)
{
    return QPolygonF({QPointF(c.x(), c.y() - h / 2), QPointF(c.x() + w / 2, c.y()), QPointF(c.x(), c.y() + h / 2),
                      QPointF(c.x() - w / 2, c.y())});
}

// A symbol sits a little below the gem's middle, clear of the gloss, within
// the flat face and the gentle start of the bevel.
QPainterPath gemSymbol(int color, QPointF centre, qreal gemWidth)
{
    // A gem 30 wide gets its symbol 1 below the centre, with a size of 12.6.
    return colorSymbol(color, centre + QPointF(0, gemWidth / 30), gemWidth * 0.42);
}

} // namespace

void paintGem(QPainter& painter, QPointF centre, qreal width, qreal height, const QColor& color, int scale)
{
    const QPolygonF outline = diamond(centre, width, height);
    ReliefStyle style;
    style.ramp = rampOf(color, 0.6F, 0.65F);
    // The bevel grows with the gem: 4.8 at a width of 30.
    style.bevel = float(width) * 0.16F;
    style.steepness = 0.9F;
    style.rounded = true;
    style.contrast = 1.5F;
    style.specular = 0.55F;
    style.shininess = 30.0F;
    const Relief gem = makeRelief([&](QPainter& p) { p.drawPolygon(outline); }, outline.boundingRect(), scale, style);
    castShadow(painter, gem, QPointF(width * 0.03, width * 0.05), float(width) * 0.04F, 0.55F);
    placeRelief(painter, gem);

    // The gloss: a pale cap over the upper half, fading toward the middle.
    const qreal w = width / 2, h = height / 2;
    QPainterPath cap;
    // The cap's corners lie at about four fifths of the way to the outline (0.62 + 0.16 = 0.78 at
    // the sides), so it stays clear of the edge.
    cap.moveTo(centre.x(), centre.y() - h * 0.80);
    cap.lineTo(centre.x() + w * 0.62, centre.y() - h * 0.16);
    // The control point is higher than both ends, so the lower edge arches upward over the middle.
    cap.quadTo(centre.x(), centre.y() - h * 0.34, centre.x() - w * 0.62, centre.y() - h * 0.16);
    cap.closeSubpath();
    QLinearGradient fade(centre.x(), centre.y() - h * 0.8, centre.x(), centre.y() - h * 0.2);
    fade.setColorAt(0.0, QColor(255, 255, 255, 230));
    fade.setColorAt(0.55, QColor(255, 255, 255, 120));
    fade.setColorAt(1.0, QColor(255, 255, 255, 20));
    // Pen and brush are put back afterwards, as callers draw several gems with one painter.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPath(cap);
    painter.restore();
}

QImage paintPiece(int color, bool symbol, int scale)
{
    QImage canvas = blankCanvas(QSize(35, 35), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    const QPointF centre(17.5, 17.5);
    // Colours count from 1, hence the index one lower; 0 is not a valid colour here.
    paintGem(p, centre, 30, 33, PieceColors[std::size_t(color - 1)], scale);
    p.end();
    if (symbol)
        engraveSymbol(canvas, gemSymbol(color, centre, 30), scale);
    return finishTransparent(canvas, scale);
}

QImage paintTarget(int color, bool symbol, int scale)
{
    QImage canvas = blankCanvas(QSize(70, 70), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    const QPointF centres[] = {{17.5, 17.5}, {52.5, 17.5}, {17.5, 52.5}, {52.5, 52.5}};
    for (QPointF c : centres)
        paintGem(p, c, 26, 29, PieceColors[std::size_t(color - 1)], scale);
    p.end();
    if (symbol)
        for (QPointF c : centres)
            engraveSymbol(canvas, gemSymbol(color, c, 26), scale);
    return finishTransparent(canvas, scale);
}

QImage paintIcon(int pixels)
{
    QImage canvas = blankCanvas(QSize(pixels, pixels), 1);
    QPainter p;
    beginLogical(p, canvas, 1);
    // At 32 pixels the size is 15; opposite gems have centres 16 apart, which leaves one pixel
    // between their tips.
    const qreal n = pixels, size = n / 2 - std::max(1.0, n / 32);
    const QColor magenta(0xE0, 0x20, 0xE0);
    // Top to bottom, so a lower gem lies over the shadow of the one above it.
    paintGem(p, QPointF(n / 2, n / 4), size, size, magenta, 1);
    paintGem(p, QPointF(n / 4, n / 2), size, size, PieceColors[0], 1);
    paintGem(p, QPointF(3 * n / 4, n / 2), size, size, PieceColors[2], 1);
    paintGem(p, QPointF(n / 2, 3 * n / 4), size, size, PieceColors[3], 1);
    p.end();
    return finishTransparent(canvas, 1);
}
