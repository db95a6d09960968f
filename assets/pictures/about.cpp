/*
 * Paints the about picture in layers on one canvas: red ground, the board's shadow, the wooden
 * board with its light and burnt-in text, then the title and tagline in relief. Coordinates are
 * logical units on a 400 by 300 area, and scale sets how many pixels a unit takes. Some steps work
 * on the image itself and others through a QPainter, so paintAbout opens and closes painters
 * between them. Later layers cover earlier ones, which fixes the order of the calls.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "canvas.h"
#include "noise.h"
#include "painters.h"
#include "relief.h"
#include "text.h"
#include "wood.h"

namespace {

const QRectF Board(11, 178, 378, 108);

// Dark red, lit softly from above, with a faint cloth-like grain.
void paintGround(QImage& canvas, int scale)
{
    const Noise cloth(3031U);
    for (int py = 0; py < canvas.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(py));
        for (int px = 0; px < canvas.width(); ++px) {
            // The half pixel samples at pixel centres, in logical units: at scale 2 the first
            // pixel lies at 0.25.
            const float x = (float(px) + 0.5F) / float(scale), y = (float(py) + 0.5F) / float(scale);
            const float dx = (x - 200.0F) / 330.0F, dy = (y + 60.0F) / 330.0F;
            // The light sits at (200, -60), above the picture, and runs out 330 units away, so in
            // the middle column it ends at y = 270. Without the clamp the squaring below would
            // turn negative values bright again.
            const float lit = std::max(0.0F, 1.0F - (dx * dx + dy * dy));
            const float grain = 0.03F * cloth.fractal(x * 0.35F, y * 0.35F, 2);
            const QColor c = mixColor(QColor(0x30, 0x04, 0x04), QColor(0xa8, 0x1c, 0x18), lit * lit * 0.95F + grain);
            line[px] = c.rgb();
        }
    }
}

void paintAboutTitle(QPainter& p, int scale)
{
    const QRectF box(60, 8, 280, 100);
    const QPainterPath name = fitText(textPath(Face::Serif, 120, QStringLiteral("Tarv")), box);
    ReliefStyle cream;
    cream.ramp = {QColor(0x8a, 0x60, 0x3c), QColor(0xf6, 0xea, 0xcc), QColor(0xff, 0xff, 0xfa)};
    cream.bevel = 6.0F;
    cream.steepness = 0.8F;
    cream.rounded = true;
    cream.contrast = 1.4F;
    cream.specular = 0.3F;
    cream.shininess = 20.0F;
    const Relief letters = makeRelief([&](QPainter& m) { m.drawPath(name); }, box, scale, cream);
    // The shadow goes down first so that the letters cover the part beneath them.
    castShadow(p, letters, QPointF(5, 6), 4.0F, 0.9F, QColor(0x12, 0x00, 0x00));
    placeRelief(p, letters);
}

void paintTagline(QPainter& p, int scale)
{
    const QPainterPath line = fitText(textPath(Face::SansBold, 14, QStringLiteral("Ein Legespiel für kluge Köpfe")),
                                      QRectF(40, 140, 320, 14));
    ReliefStyle white;
    white.ramp = rampOf(Qt::white, 0.2F, 0.0F);
    white.bevel = 0.5F;
    const Relief letters = makeRelief([&](QPainter& m) { m.drawPath(line); }, line.boundingRect(), scale, white);
    castShadow(p, letters, QPointF(1, 1.2), 0.8F, 0.8F, QColor(0x18, 0x00, 0x00));
    placeRelief(p, letters);
}

void paintBoard(QImage& canvas, int scale)
{
    WoodStyle wood;
    wood.seed = 2718U;
    wood.light = QColor(0xde, 0x8c, 0x40);
    wood.dark = QColor(0x80, 0x3a, 0x10);
    wood.ringSpacing = 11;
    wood.ringContrast = 0.45F;
    wood.streakContrast = 0.3F;
    wood.poreContrast = 0.1F;
    wood.patchContrast = 0.15F;
    wood.wobble = 5;
    paintWood(canvas, scale, Board, wood);
}

void finishBoard(QPainter& p)
{
    // Brightest near the upper middle, where the light falls.
    QRadialGradient light(QPointF(Board.center().x(), Board.top() + 8), 230);
    light.setColorAt(0.0, QColor(255, 235, 190, 110));
    // Clear at 0.6 of the radius, 138 units out; beyond that the same gradient darkens the wood
    // towards the board's ends.
    light.setColorAt(0.6, QColor(255, 235, 190, 0));
    light.setColorAt(1.0, QColor(40, 10, 0, 90));
    p.fillRect(Board, light);
    // Eased edges: light along the top and left, shade along the bottom and right.
    p.fillRect(QRectF(Board.left(), Board.top(), Board.width(), 1.5), QColor(255, 230, 190, 150));
    p.fillRect(QRectF(Board.left(), Board.top(), 1.5, Board.height()), QColor(255, 230, 190, 110));
    p.fillRect(QRectF(Board.left(), Board.bottom() - 1.5, Board.width(), 1.5), QColor(40, 10, 0, 160));
    p.fillRect(QRectF(Board.right() - 1.5, Board.top(), 1.5, Board.height()), QColor(40, 10, 0, 140));

    // Burnt into the wood.
    const auto burn = [&](const QString& text, qreal size, qreal baseline) {
        QPainterPath line = textPath(Face::SansBold, size, text);
        // Centres the line on the board by its real outline; only the height is given by the
        // caller.
        line.translate(Board.center().x() - line.boundingRect().center().x(), baseline);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 225, 180, 90));
        // A pale copy, shifted down and right and drawn first, shows as a lit rim beside the dark
        // letters and makes them look sunken.
        p.drawPath(line.translated(0.6, 0.8));
        p.setBrush(QColor(0x4a, 0x1c, 0x06, 220));
        p.drawPath(line);
    };
    burn(QStringLiteral("Tauschen, drehen, abräumen –"), 15, 214);
    burn(QStringLiteral("bis das Brett leer ist."), 15, 236);
    burn(QStringLiteral("Version 1.0"), 11, 268);
}

} // namespace

QImage paintAbout(int scale)
{
    QImage canvas = blankCanvas(QSize(400, 300), scale);
    paintGround(canvas, scale);
    {
        // The block ends this painter before paintBoard works on the canvas directly.
        QPainter p;
        beginLogical(p, canvas, scale);
        // The slab serves only to cast the shadow; it is not placed itself, as the wood fills the
        // same rectangle next.
        const Relief slab = makeRelief([](QPainter& m) { m.drawRect(Board); }, Board, scale, {});
        castShadow(p, slab, QPointF(3, 4), 3.5F, 0.75F);
    }
    paintBoard(canvas, scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    finishBoard(p);
    paintAboutTitle(p, scale);
    paintTagline(p, scale);
    // Ended by hand, since the painter would otherwise still be active on the canvas when
    // finishOpaque gets it.
    p.end();
    return finishOpaque(canvas);
}
