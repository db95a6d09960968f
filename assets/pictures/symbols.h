#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>

// The colour symbols, for players who cannot tell some piece colours apart:
// one shape per colour 1..7, told apart by its outline alone, fitted into a
// square of `size` logical pixels around `centre`.
QPainterPath colorSymbol(int color, QPointF centre, qreal size);

// Cuts the symbol into the finished picture on `canvas` (drawn at `scale`):
// a darker floor of the surface's own colour, its upper left wall in shadow,
// its lower right wall and rim catching the light from the top left.
void engraveSymbol(QImage& canvas, const QPainterPath& symbol, int scale);
