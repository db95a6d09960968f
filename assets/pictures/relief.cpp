/*
 * Turns a drawn shape into a shaded, raised image and composites it with a soft shadow.
 * makeRelief() rasterizes the shape at several samples per device pixel, derives a height field
 * from the distance to the edge, lights each covered sample by its slope, and averages the samples
 * into premultiplied pixels. The resulting Relief carries its device origin, scale and coverage,
 * which placeRelief() and castShadow() use to line up on the same canvas. All lighting shares two
 * constant directions, so separate reliefs look lit by one source.
 */
#include "relief.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "canvas.h"

namespace {

// Samples per device pixel along each axis: crisp mitres and smooth edges.
constexpr int Supersample = 4;

struct Vec3 {
    float x, y, z;
};

// The length must not be zero; surface normals meet this because they come in with z = 1.
Vec3 normalized(Vec3 v)
{
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / len, v.y / len, v.z / len};
}

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

const Vec3 toLight = normalized({-1.0F, -1.0F, 1.3F});
// Halfway between the light and a viewer at (0, 0, 1), for the highlights. It reads toLight, so it
// must stay defined after it.
const Vec3 halfway = normalized({toLight.x, toLight.y, toLight.z + 1.0F});

Field coverageOf(const QImage& image)
{
    Field f(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            f.at(x, y) = float(qAlpha(line[x])) / 255.0F;
    }
    return f;
}

} // namespace

Ramp rampOf(const QColor& base, float darkness, float lightness)
{
    return {mixColor(base, Qt::black, darkness), base, mixColor(base, Qt::white, lightness)};
}

Relief makeRelief(const ShapeDrawer& shape, const QRectF& bounds, int scale, const ReliefStyle& style)
{
    const int margin = 2;
    // Bounds are rounded outward to whole device pixels plus a margin, and QRect includes both
    // corners: 8..192 at scale 1 becomes 6..194, 189 pixels wide.
    const QRect device(QPoint(int(std::floor(bounds.left() * scale)) - margin,
                              int(std::floor(bounds.top() * scale)) - margin),
                       QPoint(int(std::ceil(bounds.right() * scale)) + margin,
                              int(std::ceil(bounds.bottom() * scale)) + margin));
    const int ss = Supersample;
    const float unit = float(scale * ss); // samples per logical pixel

    QImage mask(device.size() * ss, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The inner block ends the painter before the mask is read. The transforms apply to a
        // point from the last to the first: logical 8 at scale 1, with device left 6, lands on
        // sample (8 - 6) * 4 = 8.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ss, ss);
        p.translate(-device.topLeft());
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        shape(p);
    }
    const Field cover = coverageOf(mask);
    const Field distance = insideDistance(cover);

    // Height of the surface in logical pixels, from the distance to the edge.
    Field height(cover.w, cover.h);
    for (std::size_t i = 0; i < cover.v.size(); ++i) {
        // Distances are in samples, and dividing by unit makes them logical, so the rim looks
        // equally wide at each scale. With unit 4 and bevel 2, distance 4.5 gives d = 1 and t =
        // 0.5: height 1 for a chamfer, about 1.41 when rounded. Beyond the bevel t stays 1, which
        // forms the flat top. bevel must be above zero.
        const float d = std::max(0.0F, distance.v[i] - 0.5F) / unit;
        const float t = std::min(1.0F, d / style.bevel);
        const float profile = style.rounded ? std::sin(t * 1.5707964F) : t;
        height.v[i] = profile * style.bevel * style.steepness;
    }
    // Round the mitres off a little; a cushion much more, or the steps of the
    // distance along curved edges would show as fine ridges in its highlight.
    const float smoothing = style.rounded ? 0.15F * style.bevel * unit : 0.0F;
    height = gaussianBlur(height, std::max(0.3F * float(ss), smoothing));

    // The highlight a flat face would get. It is subtracted below so that flat faces keep their
    // plain colour, and the division by 1 - flatSpecular brings the peak back to style.specular;
    // shininess must therefore be above zero.
    const float flatSpecular = std::pow(halfway.z, style.shininess);
    const auto rgb = [](const QColor& c) {
        return std::array<float, 3>{float(c.redF()), float(c.greenF()), float(c.blueF())};
    };
    const std::array<float, 3> dark = rgb(style.ramp.dark), base = rgb(style.ramp.base), light = rgb(style.ramp.light);
    Relief out;
    out.origin = device.topLeft();
    out.scale = scale;
    out.image = QImage(device.size(), QImage::Format_ARGB32_Premultiplied);
    out.coverage = Field(device.width(), device.height());
    for (int dy = 0; dy < device.height(); ++dy) {
        auto* line = reinterpret_cast<QRgb*>(out.image.scanLine(dy));
        for (int dx = 0; dx < device.width(); ++dx) {
            float r = 0.0F, g = 0.0F, b = 0.0F, a = 0.0F;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    const int x = dx * ss + sx, y = dy * ss + sy;
                    const float c = cover.at(x, y);
                    if (c <= 0.0F)
                        continue;
                    // Central difference over two samples, converted to rise per logical pixel so
                    // that slopes do not depend on the scale.
                    const float gx = (height.clamped(x + 1, y) - height.clamped(x - 1, y)) * unit * 0.5F;
                    const float gy = (height.clamped(x, y + 1) - height.clamped(x, y - 1)) * unit * 0.5F;
                    const Vec3 n = normalized({-gx, -gy, 1.0F});
                    // Zero for a flat face, which then shows the base colour. At contrast 1.6, a
                    // 45-degree slope facing left gets about 0.27 and one facing right about
                    // -0.91, so shaded sides change far more than lit ones.
                    float shade = (dot(n, toLight) - toLight.z) * style.contrast;
                    const float u = (float(device.left() * ss + x) / unit - float(bounds.left())) /
                                    float(bounds.width());
                    const float v = (float(device.top() * ss + y) / unit - float(bounds.top())) /
                                    float(bounds.height());
                    // Adds half the sheen at the top left corner, nothing along the other
                    // diagonal, and takes half away at the bottom right.
                    shade += style.sheen * (0.5F - 0.5F * (u + v));
                    if (style.tint)
                        shade += style.tint(u, v);
                    // Sheen and tint can push the sum past the ends of the ramp; the clamp keeps k
                    // within 0..1, so colours are not extrapolated.
                    shade = std::clamp(shade, -1.0F, 1.0F);
                    const std::array<float, 3>& toward = shade < 0.0F ? dark : light;
                    const float k = std::fabs(shade);
                    float shine = 0.0F;
                    if (style.specular > 0.0F)
                        shine = style.specular *
                               std::max(0.0F, std::pow(std::max(0.0F, dot(n, halfway)), style.shininess) -
                                                  flatSpecular) /
                               (1.0F - flatSpecular);
                    // Weighting by coverage makes the sums premultiplied, and the cap at 1 keeps
                    // each channel from exceeding alpha. Eight full samples of pure red out of 16
                    // give red 128 and alpha 128.
                    r += c * std::min(1.0F, base[0] + (toward[0] - base[0]) * k + shine);
                    g += c * std::min(1.0F, base[1] + (toward[1] - base[1]) * k + shine);
                    b += c * std::min(1.0F, base[2] + (toward[2] - base[2]) * k + shine);
                    a += c;
                }
            const float n = float(ss * ss);
            out.coverage.at(dx, dy) = a / n;
            line[dx] = qRgba(int(std::lround(255.0F * r / n)), int(std::lround(255.0F * g / n)),
                             int(std::lround(255.0F * b / n)), int(std::lround(255.0F * a / n)));
        }
    }
    return out;
}

void placeRelief(QPainter& painter, const Relief& relief)
{
    painter.save();
    // origin is in device pixels already, so the painter's logical scale must not apply to it a
    // second time.
    painter.resetTransform();
    painter.drawImage(relief.origin, relief.image);
    painter.restore();
}

void castShadow(QPainter& painter, const Relief& relief, QPointF offset, float blur, float opacity,
                const QColor& color)
{
    const int scale = relief.scale;
    // Room for the blur to fade out instead of being cut off at the shape's edge: blur 1.8 at
    // scale 2 gives 11 + 1 = 12 pixels per side.
    const int pad = int(std::ceil(blur * scale * 3.0F)) + 1;
    Field padded(relief.coverage.w + 2 * pad, relief.coverage.h + 2 * pad);
    for (int y = 0; y < relief.coverage.h; ++y)
        for (int x = 0; x < relief.coverage.w; ++x)
            padded.at(x + pad, y + pad) = relief.coverage.at(x, y);
    const Field soft = gaussianBlur(padded, blur * float(scale));
    QImage shadow(soft.w, soft.h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < soft.h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < soft.w; ++x) {
            const float a = std::clamp(soft.at(x, y) * opacity, 0.0F, 1.0F);
            // Colour channels are multiplied by a for the premultiplied format; the alpha of color
            // itself is not used.
            line[x] = qRgba(int(std::lround(color.red() * a)), int(std::lround(color.green() * a)),
                            int(std::lround(color.blue() * a)), int(std::lround(255.0F * a)));
        }
    }
    painter.save();
    painter.resetTransform();
    // Subtracting pad undoes the shift made when the coverage was copied in, so only the scaled
    // offset moves the shadow.
    painter.drawImage(QPointF(relief.origin) + offset * scale - QPointF(pad, pad), shadow);
    painter.restore();
}
