/*
 * Converts sRGB colours to how a given kind of colour vision sees them, and measures lightness and
 * the distance between two colours. Everything first passes through linearOf, which undoes the
 * sRGB encoding, because the matrices and the luminance weights apply to linear light. Simulation
 * then multiplies by a matrix and encodes the result again, while deltaE goes on to CIELAB and
 * ignores alpha.
 */
#include "bench/colorvision/colorvision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarv::colorvision {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row sums to 1 within rounding, so greys and white keep their colour under every matrix. The
// matrices are static because the caller receives a reference.
const Matrix& matrixOf(Vision vision)
{
    static const Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protanopia = {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia = {{{0.367322, 0.860646, -0.227968},
                                         {0.280085, 0.672501, 0.047413},
                                         {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia = {{{1.255528, -0.076749, -0.178779},
                                       {-0.078411, 0.930809, 0.147602},
                                       {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::Protanopia:
        return protanopia;
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Normal:
        break;
    }
    return identity;
}

double toLinear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double linear)
{
    // A matrix can leave the valid range: pure green under Protanopia gives red 1.052583 and blue
    // -0.048116, which become 1 and 0 here.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255.0));
}

std::array<double, 3> linearOf(QRgb color) { return {toLinear(qRed(color)), toLinear(qGreen(color)), toLinear(qBlue(color))}; }

std::array<double, 3> labOf(QRgb color)
{
    const auto [r, g, b] = linearOf(color);
    // X and Z are divided by those of the white point, so white comes out near (1, 1, 1), and L
    // near 100 with a and b near 0.
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    double f[3];
    // Both branches give 6/29 at the limit 216/24389, so the curve has no jump there.
    for (int i = 0; i < 3; ++i)
        f[i] = xyz[i] > 216.0 / 24389 ? std::cbrt(xyz[i]) : (24389.0 / 27 * xyz[i] + 16) / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

} // namespace

const char* nameOf(Vision vision)
{
    switch (vision) {
    case Vision::Protanopia:
        return "Protanopie";
    case Vision::Deuteranopia:
        return "Deuteranopie";
    case Vision::Tritanopia:
        return "Tritanopie";
    case Vision::Normal:
        break;
    }
    return "Normal";
}

QRgb simulate(QRgb color, Vision vision)
{
    const Matrix& m = matrixOf(vision);
    const std::array<double, 3> in = linearOf(color);
    int out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = fromLinear(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]);
    return qRgba(out[0], out[1], out[2], qAlpha(color));
}

QImage simulate(const QImage& image, Vision vision)
{
    // The cast below needs one 32-bit QRgb per pixel, with colours not premultiplied by alpha.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = simulate(line[x], vision);
    }
    return out;
}

double deltaE(QRgb a, QRgb b)
{
    const auto la = labOf(a), lb = labOf(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

double luminance(QRgb color)
{
    const auto [r, g, b] = linearOf(color);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

} // namespace tarv::colorvision
