#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace tarv::bevel {

// The classic button face colours; fixed so the frames look the same under any theme.
inline const QColor Highlight{0xFF, 0xFF, 0xFF};
inline const QColor Shadow{0x80, 0x80, 0x80};

// Draws `width` one-pixel rings inward from the edge of `rect`: top and left in
// `topLeft`, bottom and right (with the top-right and bottom-left corners) in
// `bottomRight`. Returns what is left inside.
QRect frame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight, int width);

} // namespace tarv::bevel
