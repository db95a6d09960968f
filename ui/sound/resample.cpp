#include "ui/sound/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarv {
namespace {

// Input frames on each side of an output frame: the filter's steepness. The
// game's sounds lie far below either rate's Nyquist frequency, so servers'
// filters and this one agree on them.
constexpr int HalfWidth = 24;

// x in frames of the slower of the two rates.
double windowedSinc(double x)
{
    if (std::abs(x) >= HalfWidth)
        return 0;
    // Exact at whole frames, where sin(pi x) only nearly vanishes.
    if (x == std::round(x))
        return x == 0 ? 1 : 0;
    const double u = x / HalfWidth;
    const double window = 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
    const double y = std::numbers::pi * x;
    return (y == 0 ? 1 : std::sin(y) / y) * window;
}

} // namespace

std::vector<float> resample(std::span<const float> mono, int fromRate, int toRate, double shiftFrames)
{
    const double step = double(fromRate) / toRate;
    // Downwards the filter must also keep out what the lower rate cannot hold.
    const double cutoff = std::min(1.0, 1 / step);
    const auto frames = std::size_t(std::ceil(double(mono.size()) / step));
    std::vector<float> out(frames);
    for (std::size_t j = 0; j < frames; ++j) {
        const double at = (double(j) - shiftFrames) * step;
        const auto first = std::max<long>(long(std::ceil(at - HalfWidth / cutoff)), 0);
        const auto last = std::min<long>(long(std::floor(at + HalfWidth / cutoff)), long(mono.size()) - 1);
        double sum = 0;
        for (long k = first; k <= last; ++k)
            sum += mono[std::size_t(k)] * windowedSinc((at - double(k)) * cutoff);
        out[j] = float(sum * cutoff);
    }
    return out;
}

} // namespace tarv
