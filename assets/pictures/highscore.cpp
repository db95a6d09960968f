/*
 * Paints the 450 by 337 picture for a score list: an open case and a sheet of paper on a plank
 * table. The planks are written straight into the image; then one painter in logical coordinates
 * adds the light, the case, the sheet and the writing, each over what came before. Marbled lining
 * and typed text are worked out pixel by pixel on full-size layers of their own and copied on.
 * Positions are fixed numbers that several functions depend on together, so moving one part
 * usually means moving others.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "canvas.h"
#include "noise.h"
#include "painters.h"
#include "relief.h"
#include "text.h"
#include "wood.h"

namespace {

// Tops of the five rows of names the dialog writes on the sheet, 13 high.
constexpr std::array<qreal, 5> RowTop = {163, 187, 209, 233, 255};
constexpr qreal RowHeight = 13;
// Heading and numerals are both shifted so that their ink starts at this x.
constexpr qreal NumeralLeft = 253;

// The halves are equal in size and leave a gap from y 162 to 166, which the hinges bridge.
const QRectF Lid(16, 20, 208, 142);
const QRectF Base(16, 166, 208, 142);
constexpr qreal Wall = 9;

void paintTable(QImage& canvas, int scale)
{
    // Three planks, each cut from another part of the tree.
    for (int plank = 0; plank < 3; ++plank) {
        WoodStyle wood;
        wood.seed = 4711U + 97U * std::uint32_t(plank);
        wood.light = QColor(0xe4, 0xb7, 0x7c);
        wood.dark = QColor(0x9c, 0x62, 0x30);
        wood.ringSpacing = 24;
        wood.ringContrast = 0.5F;
        wood.streakContrast = 0.22F;
        wood.poreContrast = 0.08F;
        wood.patchContrast = 0.12F;
        wood.wobble = 9;
        // The joints fall at y 113 and 226, where lightTable draws its grooves; three planks reach
        // 339, enough for the height of 337.
        paintWood(canvas, scale, QRectF(0, plank * 113.0, 450, 113), wood);
    }
}

void lightTable(QPainter& p)
{
    for (qreal y : {113.0, 226.0}) {
        // A dark line with a pale one right below it reads as a groove with a lit lower edge.
        p.fillRect(QRectF(0, y - 1, 450, 1.2), QColor(0x40, 0x20, 0x08, 170));
        p.fillRect(QRectF(0, y + 0.2, 450, 1), QColor(0xff, 0xf0, 0xd0, 70));
    }
    // The warm light fades out 260 from its centre and a dark tint grows beyond that; the lower
    // right corner, about 408 away, gets an alpha near 68.
    QRadialGradient light(QPointF(150, 60), 520);
    light.setColorAt(0.0, QColor(255, 245, 220, 60));
    light.setColorAt(0.5, QColor(255, 245, 220, 0));
    light.setColorAt(1.0, QColor(40, 15, 0, 120));
    p.fillRect(QRectF(0, 0, 450, 337), light);
}

// Marbled paper lining: red-orange with darker and paler veins.
void paintMarble(QImage& layer, int scale, const QRectF& area, std::uint32_t seed)
{
    const Noise swirl(seed), grain(seed + 5U);
    // Pixels are written without clipping, so the area must lie inside the layer.
    for (int py = int(area.top() * scale); py < int(area.bottom() * scale); ++py) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(py));
        for (int px = int(area.left() * scale); px < int(area.right() * scale); ++px) {
            // Pixel centres are turned back into logical coordinates, so the pattern keeps its
            // size at any scale.
            const float x = (float(px) + 0.5F) / float(scale), y = (float(py) + 0.5F) / float(scale);
            // Combed bands of colour, dragged into swirls.
            const float t = swirl.turbulence(x * 0.016F, y * 0.02F, 5);
            // Without the turbulence these would be straight slanted bands; a change of 1 in t
            // shifts them by 6, almost a full wave of 6.28.
            const float phase = x * 0.05F + y * 0.11F + 6.0F * t;
            const float band = 0.5F + 0.5F * std::sin(phase);
            // This falls to zero four times in each wave of the bands, and the narrow dips become
            // the dark veins.
            const float vein = std::fabs(std::sin(phase * 2.0F + 1.3F));
            const float fine = grain.fractal(x * 0.08F, y * 0.08F, 2);
            QColor c = mixColor(QColor(0xa4, 0x1e, 0x0c), QColor(0xe8, 0x66, 0x1e), smoothstep(0.15F, 0.85F, band));
            c = mixColor(c, QColor(0xf8, 0xa8, 0x58), smoothstep(0.9F, 1.0F, band) * 0.6F);
            c = mixColor(c, QColor(0x5c, 0x0a, 0x04), (1.0F - smoothstep(0.0F, 0.12F, vein)) * 0.55F);
            c = mixColor(c, Qt::black, 0.05F + 0.05F * fine);
            // The colour is fully opaque, so it can be stored in the premultiplied layer as it is.
            line[px] = c.rgb();
        }
    }
}

// One half of the open case: leather shell, inner walls, lining.
void paintHalf(QPainter& p, const QImage& lining, const QRectF& outer, int scale)
{
    QPainterPath shell;
    shell.addRoundedRect(outer, 7, 7);
    QLinearGradient leather(outer.topLeft(), outer.bottomRight());
    leather.setColorAt(0.0, QColor(0x8a, 0x52, 0x2c));
    leather.setColorAt(1.0, QColor(0x5a, 0x2e, 0x14));
    p.setPen(QPen(QColor(0x2e, 0x14, 0x06), 1.2));
    p.setBrush(leather);
    p.drawPath(shell);
    // The top edges of the walls catch the light.
    p.setPen(QPen(QColor(0xc0, 0x86, 0x54, 160), 1.0));
    // With the leather brush still set, the highlight would be filled as well as outlined.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);

    const QRectF inner = outer.adjusted(Wall, Wall, -Wall, -Wall);
    // The floor lies 9 + 4 = 13 inside the outer edge, 182 by 116 in either half; the strip of 4
    // around it holds the sloping walls.
    const QRectF floor = inner.adjusted(4, 4, -4, -4);
    // Inner walls seen from above: those facing the light are bright.
    const auto wall = [&](QPolygonF poly, QColor c) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(poly);
    };
    wall({{inner.topLeft(), inner.topRight(), floor.topRight(), floor.topLeft()}}, QColor(0x4a, 0x24, 0x0e));
    wall({{inner.topLeft(), floor.topLeft(), floor.bottomLeft(), inner.bottomLeft()}}, QColor(0x56, 0x2a, 0x12));
    wall({{inner.topRight(), inner.bottomRight(), floor.bottomRight(), floor.topRight()}}, QColor(0x9a, 0x60, 0x34));
    wall({{inner.bottomLeft(), floor.bottomLeft(), floor.bottomRight(), inner.bottomRight()}},
         QColor(0xa8, 0x6c, 0x3c));

    // The target is in logical units but the layer in real pixels, so the source is scaled: at
    // scale 2 the lid's floor at (29, 33) is read from (58, 66). Each half reads its own place in
    // the layer, so the marbling lines up across the case.
    p.drawImage(floor, lining, QRectF(floor.topLeft() * scale, floor.size() * scale));
    // Shadow of the walls on the lining, from the top left.
    QLinearGradient fromTop(0, floor.top(), 0, floor.top() + 10);
    fromTop.setColorAt(0.0, QColor(0, 0, 0, 120));
    fromTop.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(floor, fromTop);
    QLinearGradient fromLeft(floor.left(), 0, floor.left() + 8, 0);
    fromLeft.setColorAt(0.0, QColor(0, 0, 0, 100));
    fromLeft.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(floor, fromLeft);
}

void paintBrass(QPainter& p, const QRectF& r, int scale)
{
    ReliefStyle brass;
    brass.ramp = {QColor(0x5a, 0x40, 0x10), QColor(0xd6, 0xb0, 0x50), QColor(0xff, 0xf4, 0xc0)};
    brass.bevel = 1.3F;
    brass.specular = 0.5F;
    brass.sheen = 0.3F;
    const Relief piece = makeRelief([&](QPainter& m) { m.drawRoundedRect(r, 1.5, 1.5); }, r, scale, brass);
    castShadow(p, piece, QPointF(0.8, 1.0), 0.8F, 0.6F);
    placeRelief(p, piece);
}

void paintBriefcase(QPainter& p, int scale)
{
    // The case's shadow on the table.
    const QRectF whole = Lid.united(Base);
    // This relief only serves to cast the shadow and is not placed, so its style stays at the
    // defaults. The united rectangle also spans the gap, which gives the case one shadow instead
    // of two.
    const Relief shape = makeRelief([&](QPainter& m) { m.drawRoundedRect(whole, 8, 8); }, whole, scale, {});
    castShadow(p, shape, QPointF(4, 5), 4.0F, 0.55F, QColor(0x20, 0x0c, 0x00));

    QImage lining = blankCanvas(QSize(450, 337), scale);
    paintMarble(lining, scale, whole, 1234U);
    paintHalf(p, lining, Lid, scale);
    paintHalf(p, lining, Base, scale);

    // A document pocket in the lid, of the same paper, with a stitched hem.
    const QRectF floor = Lid.adjusted(Wall + 4, Wall + 4, -Wall - 4, -Wall - 4);
    // The floor is worked out again with the same inset as in paintHalf, so the two must change
    // together. It begins at y 33 and is 116 high, which puts the top of the pocket at 85.2.
    const QRectF pocket(floor.left(), floor.top() + floor.height() * 0.45, floor.width(), floor.height() * 0.55);
    QLinearGradient hem(0, pocket.top() - 3, 0, pocket.top() + 4);
    hem.setColorAt(0.0, QColor(0, 0, 0, 0));
    // The change from dark to pale falls between 45 and 50 percent of the 7 units, just below the
    // pocket's top edge: shadow above, a lit fold below.
    hem.setColorAt(0.45, QColor(0, 0, 0, 90));
    hem.setColorAt(0.5, QColor(255, 210, 160, 120));
    hem.setColorAt(1.0, QColor(255, 210, 160, 0));
    p.fillRect(QRectF(pocket.left(), pocket.top() - 3, pocket.width(), 7), hem);
    p.setPen(QPen(QColor(0xff, 0xe0, 0xb0, 150), 0.8, Qt::DashLine));
    p.drawLine(QPointF(pocket.left() + 3, pocket.top() + 3.5), QPointF(pocket.right() - 3, pocket.top() + 3.5));

    // Hinges between the halves, locks on the front, catches on the lid.
    for (qreal x : {48.0, 180.0})
        paintBrass(p, QRectF(x, 159, 12, 10), scale);
    // Fittings come in mirror pairs about x 120, the middle of the case: these locks cover 54 to
    // 72 and 168 to 186.
    for (qreal x : {54.0, 168.0}) {
        paintBrass(p, QRectF(x, 300, 18, 9), scale);
        paintBrass(p, QRectF(x + 3, 19, 12, 5), scale);
    }
    // The handle on the front edge.
    QPainterPath handle;
    // The outer curve runs to the right and the inner one back, leaving a band 8 wide at the ends.
    // They start at y 307, just inside the case's edge at 308, so no gap opens.
    handle.moveTo(92, 307);
    handle.cubicTo(92, 330, 148, 330, 148, 307);
    handle.lineTo(140, 307);
    handle.cubicTo(140, 321, 100, 321, 100, 307);
    handle.closeSubpath();
    ReliefStyle leather;
    leather.ramp = rampOf(QColor(0x62, 0x32, 0x16), 0.6F, 0.5F);
    leather.bevel = 2.5F;
    leather.rounded = true;
    leather.specular = 0.2F;
    const Relief grip = makeRelief([&](QPainter& m) { m.drawPath(handle); }, handle.boundingRect(), scale, leather);
    castShadow(p, grip, QPointF(1.5, 2), 1.5F, 0.5F);
    placeRelief(p, grip);
}

// The sheet lies slightly turned; its writing is typed level with the rows.
void paintSheet(QPainter& p, int scale)
{
    const QRectF sheet(240, 99, 200, 221);
    // The step added last acts first: the centre moves to the origin, the sheet turns, and it
    // moves back. Only the outline is mapped and the painter stays unturned, which keeps the
    // writing level.
    QTransform turn;
    turn.translate(sheet.center().x(), sheet.center().y());
    turn.rotate(-1.2);
    turn.translate(-sheet.center().x(), -sheet.center().y());
    const QPolygonF outline = turn.map(QPolygonF(sheet));

    const Relief shape =
        makeRelief([&](QPainter& m) { m.drawPolygon(outline); }, outline.boundingRect(), scale, {});
    castShadow(p, shape, QPointF(3, 4), 3.5F, 0.45F, QColor(0x30, 0x14, 0x00));

    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0.0, QColor(0xfb, 0xf5, 0xe2));
    paper.setColorAt(1.0, QColor(0xee, 0xe2, 0xc2));
    p.setPen(QPen(QColor(0xc8, 0xb8, 0x90), 0.6));
    p.setBrush(paper);
    p.drawPolygon(outline);
}

// Typewriter ink: not quite black, a little uneven.
void typeText(QPainter& p, const QPainterPath& text, int scale, std::uint32_t seed)
{
    // The ink gets a layer of its own, so the noise can alter it without touching the paper.
    QImage ink = blankCanvas(QSize(450, 337), scale);
    {
        QPainter i;
        beginLogical(i, ink, scale);
        i.setPen(Qt::NoPen);
        i.setBrush(QColor(0x0e, 0x0c, 0x0a));
        i.drawPath(text);
    }
    const Noise uneven(seed);
    for (int y = 0; y < ink.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            // Empty pixels would stay empty anyway; skipping them saves the noise calculation.
            if (qAlpha(line[x]) == 0)
                continue;
            const float f = 0.9F + 0.1F * uneven.fractal(float(x) / float(scale) * 0.5F,
                                                          float(y) / float(scale) * 0.5F, 2);
            const QRgb c = line[x];
            // Premultiplied colour and alpha must shrink by the same factor. At 0.9 an alpha of
            // 255 becomes 229, and a little paper shows through.
            line[x] = qRgba(int(float(qRed(c)) * f), int(float(qGreen(c)) * f), int(float(qBlue(c)) * f),
                            int(float(qAlpha(c)) * f));
        }
    }
    p.save();
    // The layer is already in real pixels; with the painter's scale still on, it would be enlarged
    // a second time.
    p.resetTransform();
    p.drawImage(0, 0, ink);
    p.restore();
}

void paintWriting(QPainter& p, int scale)
{
    QPainterPath heading = textPath(Face::Typewriter, 19, QStringLiteral("Die Cracks:"));
    heading.translate(NumeralLeft - heading.boundingRect().left(), 127);
    const QRectF h = heading.boundingRect();
    // The underline joins the heading's path, measured after the move, so it has the same width
    // and the same uneven ink.
    heading.addRect(QRectF(h.left(), 129, h.width(), 1.6));
    typeText(p, heading, scale, 77U);

    QPainterPath numerals;
    for (int place = 1; place <= 5; ++place) {
        QPainterPath n = textPath(Face::Typewriter, 16, QStringLiteral("%1.").arg(place));
        const QRectF r = n.boundingRect();
        // Each numeral is centred by its outline on the middle of its row, 163 + 6.5 = 169.5 for
        // the first.
        const qreal middle = RowTop[std::size_t(place - 1)] + RowHeight / 2;
        n.translate(NumeralLeft - r.left(), middle - r.center().y());
        numerals.addPath(n);
    }
    // The five numerals form one path, so a single ink layer is enough for them.
    typeText(p, numerals, scale, 78U);
}

} // namespace

QImage paintHighscore(int scale)
{
    QImage canvas = blankCanvas(QSize(450, 337), scale);
    paintTable(canvas, scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    lightTable(p);
    paintBriefcase(p, scale);
    paintSheet(p, scale);
    paintWriting(p, scale);
    // Painting ends before the image is read for the conversion.
    p.end();
    return finishOpaque(canvas);
}
