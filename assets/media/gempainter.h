#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// Drawing of the game's pieces for the clips: glossy diamonds, a square on
// its corner with a white highlight.
namespace tarv::media {

namespace colour {
inline const QColor Red("#FF0000");
inline const QColor Blue("#6068FF");
inline const QColor Yellow("#FFFF00");
inline const QColor Green("#3BB34B");
inline const QColor Orange("#FEC562");
inline const QColor Aqua("#00FFFF");
inline const QColor Purple("#C500C5");
} // namespace colour

// across: the diagonal of the diamond; angle in degrees, clockwise.
void drawGem(QPainter& p, QPointF centre, double across, const QColor& colour, double angle = 0,
             double squash = 1);

// The dark ground of every clip, a faint glow in its middle.
void drawBackdrop(QPainter& p, int size);

} // namespace tarv::media
