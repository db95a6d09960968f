/*
 * Paints two pictures of the game board: the whole 640 by 480 background and a single lit frame on
 * a transparent ground. Gold parts follow one path: a callback draws the outline, makeRelief turns
 * it into a relief, castShadow lays its shadow and placeRelief puts the gold on top. Both pictures
 * take the frame's outline from framePath, so the lit one has the same size and bar width as the
 * painted ones. Coordinates are logical pixels, and scale enlarges the canvas beneath them.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "canvas.h"
#include "gold.h"
#include "layout.h"
#include "painters.h"
#include "text.h"
#include "wood.h"

namespace {

constexpr qreal FrameSize = 50;
constexpr qreal FrameBar = 6;
// Leaves (65 - 50) / 2 = 7.5 logical pixels on each side of the frame for the glow to fade in.
constexpr qreal LitFrameSize = 65; // the frame with its glow, centred on the cell
constexpr qreal CrossReach = 31; // half the width of a cross
constexpr qreal CrossBar = 7;

void raiseGold(QPainter& p, const ShapeDrawer& shape, const QRectF& bounds, float bevel, int scale)
{
    const Relief gold = makeRelief(shape, bounds, scale, goldStyle(bevel));
    // The shadow goes down first, so the gold covers all but the part that the offset pushes out
    // to the lower right.
    castShadow(p, gold, QPointF(1.3, 1.8), 1.6F, 0.75F, QColor(0x12, 0x02, 0x01));
    placeRelief(p, gold);
}

QPainterPath framePath(QPointF centre)
{
    const QRectF outer(centre - QPointF(FrameSize, FrameSize) / 2, QSizeF(FrameSize, FrameSize));
    QPainterPath frame;
    frame.addRect(outer);
    // QPainterPath fills by the odd-even rule, so this second rectangle cuts a hole: 50 - 2 * 6
    // leaves an opening 38 wide.
    frame.addRect(outer.adjusted(FrameBar, FrameBar, -FrameBar, -FrameBar));
    return frame;
}

void paintFrame(QPainter& p, QPointF cellTopLeft, int scale)
{
    const QPainterPath frame = framePath(cellTopLeft + QPointF(layout::CellSize, layout::CellSize) / 2);
    raiseGold(p, [&](QPainter& m) { m.drawPath(frame); }, frame.boundingRect(), 2.4F, scale);
}

void paintCross(QPainter& p, QPointF targetTopLeft, int scale)
{
    const QPointF c = targetTopLeft + QPointF(layout::TargetSize, layout::TargetSize) / 2;
    const qreal r = CrossReach, b = CrossBar / 2, tip = 4;
    const QPolygonF across({c + QPointF(-r, 0), c + QPointF(-r + tip, -b), c + QPointF(r - tip, -b), c + QPointF(r, 0),
                            c + QPointF(r - tip, b), c + QPointF(-r + tip, b)});
    const QPolygonF down({c + QPointF(0, -r), c + QPointF(b, -r + tip), c + QPointF(b, r - tip), c + QPointF(0, r),
                          c + QPointF(-b, r - tip), c + QPointF(-b, -r + tip)});
    const qreal boss = 8;
    const QPolygonF middle({c + QPointF(0, -boss), c + QPointF(boss, 0), c + QPointF(0, boss), c + QPointF(-boss, 0)});
    const QRectF bounds(c - QPointF(r, r), QSizeF(2 * r, 2 * r));
    // One call for all three shapes gives the cross a single relief and shadow. They are separate
    // polygons because overlaps within one odd-even path would turn into holes. The diamond
    // reaches 8 from the centre, enough to cover the inner corners of the bars, where 3.5 + 3.5 =
    // 7.
    raiseGold(p,
              [&](QPainter& m) {
                  m.drawPolygon(across);
                  m.drawPolygon(down);
                  m.drawPolygon(middle);
              },
              bounds, 2.2F, scale);
}

// The name between two short rules, each with a small diamond in its middle.
void paintBoardName(QPainter& p, int scale)
{
    const QRectF box = layout::NameBox;
    const QRectF letters(box.left(), box.top() + 12, box.width(), box.height() - 24);
    const QPainterPath name = fitText(textPath(Face::Serif, 40, QStringLiteral("Tarv")), letters, false);
    const auto ornament = [&](QPainter& m, qreal y) {
        const qreal cx = box.center().x(), d = 4;
        m.drawRect(QRectF(box.left() + 6, y - 1, box.width() - 12, 2));
        m.drawPolygon(QPolygonF({QPointF(cx, y - d), QPointF(cx + d, y), QPointF(cx, y + d), QPointF(cx - d, y)}));
    };
    raiseGold(p,
              [&](QPainter& m) {
                  m.drawPath(name);
                  // The diamond reaches 4 either way, so it spans the box from its top edge to 8
                  // below, leaving 4 clear before the letters at 12.
                  ornament(m, box.top() + 4);
                  ornament(m, box.bottom() - 4);
              },
              box, 1.3F, scale);
}

void paintWoodGround(QImage& canvas, int scale)
{
    WoodStyle wood;
    wood.seed = 1907;
    wood.light = QColor(0x8a, 0x24, 0x17);
    wood.dark = QColor(0x2a, 0x04, 0x03);
    wood.ringSpacing = 17;
    wood.ringContrast = 0.55F;
    wood.streakContrast = 0.32F;
    wood.poreContrast = 0.16F;
    wood.patchContrast = 0.22F;
    wood.figureContrast = 0.12F;
    wood.wobble = 7;
    paintWood(canvas, scale, QRectF(0, 0, 640, 480), wood);
}

void polish(QPainter& p)
{
    // Polish: a light reflection along the top edge, darker toward the corners.
    QLinearGradient sheen(0, 0, 0, 150);
    // The fade reaches zero alpha at 150, the height of the filled rectangle, so no edge shows
    // there.
    sheen.setColorAt(0.0, QColor(255, 200, 180, 95));
    sheen.setColorAt(0.35, QColor(255, 190, 170, 38));
    sheen.setColorAt(1.0, QColor(255, 190, 170, 0));
    p.fillRect(QRectF(0, 0, 640, 150), sheen);
    QRadialGradient vignette(QPointF(320, 230), 430);
    // Clear up to 0.55 * 430 = 236.5 from the centre. A bottom corner lies about 406 away, at 0.94
    // of the radius, and gets an alpha near 96.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, 640, 480), vignette);
}

} // namespace

// The frame turns from gold to the pale yellow of a lamp and shines on the
// wood round it and into the cell: bright on dark, it shows to every eye
// whatever the colours, and the piece in it keeps its own look.
QImage paintLitFrame(int scale)
{
    QImage canvas = blankCanvas(QSize(int(LitFrameSize), int(LitFrameSize)), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    const QPainterPath frame = framePath(QPointF(LitFrameSize, LitFrameSize) / 2);
    ReliefStyle style = goldStyle(2.4F);
    style.ramp = {QColor(0xc8, 0xa2, 0x48), QColor(0xff, 0xf6, 0xc0), QColor(0xff, 0xff, 0xff)};
    const Relief lit = makeRelief([&](QPainter& m) { m.drawPath(frame); }, frame.boundingRect(), scale, style);
    // With no offset and a light colour the shadow becomes a glow, even on all sides. The deeper
    // yellow goes first, the paler one over it, then the gold.
    castShadow(p, lit, QPointF(0, 0), 2.6F, 2.8F, QColor(0xff, 0xd8, 0x40));
    castShadow(p, lit, QPointF(0, 0), 1.2F, 1.4F, QColor(0xff, 0xf4, 0xb0));
    placeRelief(p, lit);
    // Painting must end before the canvas is read for finishing.
    p.end();
    return finishTransparent(canvas, scale);
}

QImage paintBackground(int scale)
{
    QImage canvas = blankCanvas(QSize(640, 480), scale);
    paintWoodGround(canvas, scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    // Polish comes before the gold, so sheen and vignette tint only the wood.
    polish(p);
    for (QPointF cell : layout::CellTopLeft)
        paintFrame(p, cell, scale);
    for (QPointF target : layout::TargetTopLeft)
        paintCross(p, target, scale);
    paintBoardName(p, scale);
    p.end();
    return finishOpaque(canvas);
}
