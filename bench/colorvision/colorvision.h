#pragma once

#include <QImage>
#include <QRgb>

namespace tarv::colorvision {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Vision AllVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                        Vision::Tritanopia};
const char* nameOf(Vision vision);

// What a dichromat sees, after Machado, Oliveira and Fernandes (2009) at full
// severity, applied in linear RGB. Alpha is kept.
QRgb simulate(QRgb color, Vision vision);
QImage simulate(const QImage& image, Vision vision);

// CIE 1976 colour difference of two sRGB colours, through CIELAB (D65).
double deltaE(QRgb a, QRgb b);
// Relative luminance of an sRGB colour, 0 black to 1 white.
double luminance(QRgb color);

} // namespace tarv::colorvision
