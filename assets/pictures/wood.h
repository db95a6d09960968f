#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <cstdint>

// Planed wood with its grain running left to right.
struct WoodStyle {
    std::uint32_t seed = 1;
    QColor light;             // early wood
    QColor dark;              // late wood and grain lines
    float ringSpacing = 18.0F; // logical pixels between growth rings
    float ringContrast = 0.5F;
    float streakContrast = 0.35F;
    float poreContrast = 0.25F;
    float wobble = 8.0F;       // how far the grain meanders, logical pixels
    float patchContrast = 0.15F;
    float figureContrast = 0.0F;
};

// Fills `area` (logical pixels) of the canvas with wood. The pattern is a
// function of logical position, so a canvas at twice the scale shows the same
// wood, finer.
void paintWood(QImage& canvas, int scale, const QRectF& area, const WoodStyle& style);
