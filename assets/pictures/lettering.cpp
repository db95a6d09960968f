/*
 * Paints two transparent lettering pictures, each at a whole-number scale. Text becomes a slanted
 * outline path fitted to a logical box, makeRelief turns the path into a lit raised surface, and
 * castShadow and placeRelief put it on the canvas. Drawing order is stacking order, so a shadow
 * goes down before the relief that casts it.
 */
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "canvas.h"
#include "painters.h"
#include "relief.h"
#include "text.h"

namespace {

// Polished metal reflects a bright sky above a dark horizon just below the middle.
float chromeBands(float, float v)
{
    // The value is added to a sample's shade: positive moves toward ramp.light, negative toward
    // ramp.dark. It falls from 0.45 at v = 0 to about -0.22 at v = 0.56, jumps to -0.55 there as
    // the hard horizon, then climbs back to -0.11 at v = 1.
    if (v < 0.56F)
        return 0.45F - 1.2F * v;
    return -0.55F + 1.0F * (v - 0.56F);
}

QPainterPath slanted(const QPainterPath& path, qreal shear)
{
    // y grows downward, so the negated factor moves points above the baseline to the right: y =
    // -40 with shear 0.12 shifts by 4.8.
    return QTransform().shear(-shear, 0).map(path);
}

} // namespace

QImage paintLogo(int scale)
{
    QImage canvas = blankCanvas(QSize(200, 73), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    // The lower edge stays free for the credit line the window writes there.
    const QRectF box(8, 4, 184, 56);
    const QPainterPath name =
        fitText(slanted(textPath(Face::SansBoldItalic, 60, QStringLiteral("Tarv"), 1.5), 0.12), box);

    ReliefStyle rim;
    rim.ramp = rampOf(QColor(0x08, 0x30, 0x0c), 0.7F, 0.3F);
    rim.bevel = 1.0F;
    const Relief edge = makeRelief(
        [&](QPainter& m) {
            // The pen is centred on the outline, so 1.6 of its 3.2 pixels lie outside the letters;
            // the bounds grow by 3 to hold them.
            m.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            m.drawPath(name);
        },
        box.adjusted(-3, -3, 3, 3), scale, rim);
    castShadow(p, edge, QPointF(2.2, 2.8), 1.8F, 0.8F);
    placeRelief(p, edge);

    ReliefStyle metal;
    metal.ramp = {QColor(0x05, 0x33, 0x0c), QColor(0x2e, 0xb0, 0x3c), QColor(0xe8, 0xff, 0xd8)};
    metal.bevel = 2.6F;
    metal.steepness = 1.0F;
    metal.contrast = 1.4F;
    metal.specular = 0.55F;
    metal.shininess = 30.0F;
    metal.tint = chromeBands;
    placeRelief(p, makeRelief([&](QPainter& m) { m.drawPath(name); }, box, scale, metal));
    p.end();
    return finishTransparent(canvas, scale);
}

QImage paintWeiter(int scale)
{
    QImage canvas = blankCanvas(QSize(138, 47), scale);
    QPainter p;
    beginLogical(p, canvas, scale);
    const QRectF box(5, 9, 127, 28);
    const QPainterPath word =
        fitText(slanted(textPath(Face::SansBoldItalic, 40, QStringLiteral("WEITER..."), 1.0), 0.1), box);
    ReliefStyle sand;
    sand.ramp = {QColor(0x6e, 0x52, 0x26), QColor(0xe6, 0xcc, 0x94), QColor(0xff, 0xf8, 0xe6)};
    sand.bevel = 1.7F;
    sand.contrast = 1.6F;
    sand.specular = 0.25F;
    sand.sheen = 0.2F;
    const Relief letters = makeRelief([&](QPainter& m) { m.drawPath(word); }, box, scale, sand);
    castShadow(p, letters, QPointF(1.5, 2.0), 1.3F, 0.8F);
    placeRelief(p, letters);
    p.end();
    return finishTransparent(canvas, scale);
}
