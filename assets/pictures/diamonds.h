#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// A glossy piece: a square standing on one corner with a white highlight in
// its upper half. `painter` is the canvas painter in logical coordinates.
void paintGem(QPainter& painter, QPointF centre, qreal width, qreal height, const QColor& color, int scale);
