#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <functional>

#include "field.h"

class QPainter;

// Colours of a lit surface: fully shaded, facing the viewer, fully lit.
struct Ramp {
    QColor dark, base, light;
};
// A ramp for a surface of one colour: a flat face shows exactly that colour.
Ramp rampOf(const QColor& base, float darkness = 0.65F, float lightness = 0.75F);

// How a raised shape is modelled and lit (light from the top left).
struct ReliefStyle {
    Ramp ramp;
    float bevel = 2.0F;       // width of the sloping rim, logical pixels
    float steepness = 1.0F;   // rise of the rim per logical pixel
    bool rounded = false;     // a cushion instead of a flat-topped chamfer
    float contrast = 1.6F;    // how strongly slopes lighten or darken
    float specular = 0.0F;    // strength of the white highlights
    float shininess = 40.0F;
    float sheen = 0.0F;       // flat faces lighter toward the top left
    // Extra shade by position within the bounds (u, v in 0..1), for metals.
    std::function<float(float u, float v)> tint;
};

// The shape is drawn in logical coordinates with any opaque brush; it must lie
// within `bounds`. The result sits on the device pixel grid at `origin`.
struct Relief {
    QImage image;   // premultiplied colour
    QPoint origin;  // device pixels
    Field coverage; // alpha of image, 0..1
    int scale = 1;
};
using ShapeDrawer = std::function<void(QPainter&)>;
Relief makeRelief(const ShapeDrawer& shape, const QRectF& bounds, int scale, const ReliefStyle& style);

// Both take the canvas painter in logical coordinates and leave it so.
void placeRelief(QPainter& painter, const Relief& relief);
// A soft shadow of the shape, offset and blurred in logical pixels.
void castShadow(QPainter& painter, const Relief& relief, QPointF offset, float blur, float opacity,
                const QColor& color = Qt::black);
