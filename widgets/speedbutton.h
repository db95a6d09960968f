#pragma once

#include <QColor>
#include <QString>

class QRect;
class QToolButton;
class QWidget;

namespace tarv {

// A flat speed button: no frame until the mouse is over it or presses it, no
// focus, the picture below showing round its bold caption.
QToolButton* newSpeedButton(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
                            const QColor& captionColor);

} // namespace tarv
