/*
 * Paints wood grain pixel by pixel. Each pixel's logical position feeds six noise fields, whose
 * seeds all derive from the style's one seed. Rings, streaks, pores, patches and ribbon figure add
 * up to a single blend factor, which picks a colour between the style's light and dark.
 */
#include "wood.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "noise.h"

void paintWood(QImage& canvas, int scale, const QRectF& area, const WoodStyle& style)
{
    const Noise meander(style.seed), rings(style.seed + 11U), streaks(style.seed + 23U), pores(style.seed + 37U),
        patches(style.seed + 51U), figure(style.seed + 67U);
    // Rounds outward to whole pixels and clips to the canvas: a left edge of 10.3 at scale 2
    // starts at pixel 20.
    const int x0 = std::max(0, int(std::floor(area.left() * scale)));
    const int y0 = std::max(0, int(std::floor(area.top() * scale)));
    const int x1 = std::min(canvas.width(), int(std::ceil(area.right() * scale)));
    const int y1 = std::min(canvas.height(), int(std::ceil(area.bottom() * scale)));
    const float lr = float(style.light.redF()), lg = float(style.light.greenF()), lb = float(style.light.blueF());
    const float dr = float(style.dark.redF()), dg = float(style.dark.greenF()), db = float(style.dark.blueF());
    for (int py = y0; py < y1; ++py) {
        // Pixels are written as whole QRgb values, so the canvas needs a 32-bit format.
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(py));
        for (int px = x0; px < x1; ++px) {
            const float x = (float(px) + 0.5F) / float(scale), y = (float(py) + 0.5F) / float(scale);
            const float yy = y + style.wobble * meander.fractal(x * 0.0035F, y * 0.012F, 3);
            // Growth rings: light early wood darkening toward an abrupt edge;
            // the lines come and go along their length.
            const float ring = yy / style.ringSpacing + 1.3F * rings.fractal(x * 0.0025F, yy * 0.015F, 3);
            const float phase = ring - std::floor(ring);
            const float strength = 0.55F + 0.45F * rings.at(x * 0.012F, std::floor(ring) * 0.73F);
            // The fourth power keeps much of a ring pale: before strength is applied, phase 0.5
            // gives 0.06 and phase 0.9 gives 0.66. The smoothstep brings the value back to zero at
            // the ring's end, which hides the jump in strength from one ring to the next.
            const float late = strength * std::pow(phase, 4.0F) * (1.0F - smoothstep(0.94F, 1.0F, phase));
            const float streak = streaks.fractal(x * 0.01F, yy * 0.7F, 4) + 0.5F * streaks.at(x * 0.04F, yy * 2.4F);
            const float pore = smoothstep(0.35F, 0.75F, pores.at(x * 0.45F, yy * 2.6F));
            const float patch = patches.fractal(x * 0.004F, y * 0.01F, 2);
            // Ribbon figure: faint bands across the grain that catch the light.
            const float ribbon = figure.fractal(x * 0.018F, y * 0.003F, 2);
            float t = 0.4F + style.ringContrast * (late - 0.15F) + style.streakContrast * streak +
                      style.poreContrast * pore + style.patchContrast * patch + style.figureContrast * ribbon;
            t = std::clamp(t, 0.0F, 1.0F);
            const auto channel = [t](float l, float d) { return int(std::lround(255.0F * (l + (d - l) * t))); };
            line[px] = qRgb(channel(lr, dr), channel(lg, dg), channel(lb, db));
        }
    }
}
