/*
 * Sets up and finishes pictures drawn in logical coordinates: a cleared premultiplied canvas, a
 * painter scaled to match it, and a conversion to an image with plain alpha or with none. Two
 * helpers for soft steps and colour mixing stand beside them.
 */
#include "canvas.h"

#include <QPainter>
#include <algorithm>

QImage blankCanvas(QSize logical, int scale)
{
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    return image;
}

void beginLogical(QPainter& painter, QImage& canvas, int scale)
{
    painter.begin(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

QImage finishTransparent(const QImage& canvas, int scale)
{
    QImage out = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(line[x]) == 0)
                line[x] = 0;
    }
    for (int y = out.height() - scale; y < out.height(); ++y)
        for (int x = 0; x < scale; ++x)
            out.setPixel(x, y, 0);
    return out;
}

QImage finishOpaque(const QImage& canvas) { return canvas.convertToFormat(QImage::Format_RGB32); }

float smoothstep(float edge0, float edge1, float x)
{
    // The edges must differ, as their distance is the divisor; the clamp holds the result at 0 or
    // 1 beyond them.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3.0F - 2.0F * t);
}

QColor mixColor(const QColor& a, const QColor& b, float t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
