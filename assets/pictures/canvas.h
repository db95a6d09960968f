#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

// Pictures are drawn in logical pixels on an image `scale` times as large.
QImage blankCanvas(QSize logical, int scale);
// A painter on the canvas that takes logical coordinates, anti-aliased.
void beginLogical(QPainter& painter, QImage& canvas, int scale);

// A picture with a transparent ground: every fully transparent pixel becomes
// exactly (0,0,0,0) and the bottom-left logical pixel is made transparent
// black, the colour that marks the ground.
QImage finishTransparent(const QImage& canvas, int scale);
QImage finishOpaque(const QImage& canvas);

float smoothstep(float edge0, float edge1, float x);
QColor mixColor(const QColor& a, const QColor& b, float t);
