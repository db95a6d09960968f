/*
 * Draws bevelled frames as nested one-pixel rings, shrinking the rectangle after each until the
 * width or the space runs out.
 */
#include "widgets/bevel.h"

#include <QPainter>

namespace tarv::bevel {

QRect frame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, topLeft);
        // Full length, while the strips above stop one pixel short, so the shared corners take
        // this colour.
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace tarv::bevel
