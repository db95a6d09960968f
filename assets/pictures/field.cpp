/*
 * Blurs grids of floats and measures how deep each cell lies inside a shape. Both work in two
 * passes along single lines, one direction after the other, which costs far less than searching a
 * whole neighbourhood for each cell. The blur repeats the edge cells beyond the border, while the
 * distance does not count the border as outside.
 */
#include "field.h"

#include <algorithm>
#include <cmath>
#include <limits>

float Field::clamped(int x, int y) const
{
    return at(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
}

Field gaussianBlur(const Field& in, float sigma)
{
    if (sigma <= 0.0F)
        return in;
    // Three sigmas hold nearly all of the bell curve: sigma 1.5 gives radius 5 and 11 weights.
    const int radius = int(std::ceil(sigma * 3.0F));
    std::vector<float> kernel(std::size_t(2 * radius + 1));
    float sum = 0.0F;
    for (int i = -radius; i <= radius; ++i) {
        kernel[std::size_t(i + radius)] = std::exp(-0.5F * float(i * i) / (sigma * sigma));
        sum += kernel[std::size_t(i + radius)];
    }
    // The weights must add up to 1, or the blur would brighten or darken even areas.
    for (float& k : kernel)
        k /= sum;

    Field across(in.w, in.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float acc = 0.0F;
            for (int i = -radius; i <= radius; ++i)
                acc += kernel[std::size_t(i + radius)] * in.clamped(x + i, y);
            across.at(x, y) = acc;
        }
    Field out(in.w, in.h);
    for (int y = 0; y < in.h; ++y)
        for (int x = 0; x < in.w; ++x) {
            float acc = 0.0F;
            for (int i = -radius; i <= radius; ++i)
                acc += kernel[std::size_t(i + radius)] * across.clamped(x, y + i);
            out.at(x, y) = acc;
        }
    return out;
}

namespace {

// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void distanceLine(const std::vector<double>& f, std::vector<double>& d)
{
    const int n = int(f.size());
    // v lists the positions of the parabolas that form the lower envelope; number i is the lowest
    // from z[i] to z[i + 1].
    std::vector<int> v(std::size_t(n) + 1);
    std::vector<double> z(std::size_t(n) + 2);
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = 0.0;
        while (true) {
            const int p = v[std::size_t(k)];
            // Where the parabolas of p and q cross: with equal heights at 0 and 4 this is 16 / 8 =
            // 2, halfway.
            s = ((f[std::size_t(q)] + double(q) * q) - (f[std::size_t(p)] + double(p) * p)) / double(2 * q - 2 * p);
            if (s > z[std::size_t(k)] || k == 0)
                break;
            // The new parabola is already lower where the last one would begin, so that one drops
            // out and the one before it is tried.
            --k;
        }
        if (s <= z[std::size_t(k)]) {
            v[std::size_t(k)] = q;
            z[std::size_t(k) + 1] = std::numeric_limits<double>::infinity();
            continue;
        }
        ++k;
        v[std::size_t(k)] = q;
        z[std::size_t(k)] = s;
        z[std::size_t(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[std::size_t(k) + 1] < double(q))
            ++k;
        const int p = v[std::size_t(k)];
        d[std::size_t(q)] = double(q - p) * (q - p) + f[std::size_t(p)];
    }
}

} // namespace

Field insideDistance(const Field& inside)
{
    // Large but finite, so the parabola intersections stay well defined.
    const double far = 1e20;
    std::vector<double> sq(inside.v.size());
    std::vector<double> f(std::size_t(inside.h)), d(std::size_t(inside.h));
    for (int x = 0; x < inside.w; ++x) {
        for (int y = 0; y < inside.h; ++y)
            f[std::size_t(y)] = inside.at(x, y) > 0.5F ? far : 0.0;
        distanceLine(f, d);
        for (int y = 0; y < inside.h; ++y)
            sq[std::size_t(y) * inside.w + x] = d[std::size_t(y)];
    }
    // The line length is taken from f, so both buffers must change from column to row size.
    f.resize(std::size_t(inside.w));
    d.resize(std::size_t(inside.w));
    Field out(inside.w, inside.h);
    // The squares add up: 3 cells away in the column and 4 in the row give 9 + 16 = 25, so the
    // distance is 5.
    for (int y = 0; y < inside.h; ++y) {
        for (int x = 0; x < inside.w; ++x)
            f[std::size_t(x)] = sq[std::size_t(y) * inside.w + x];
        distanceLine(f, d);
        for (int x = 0; x < inside.w; ++x)
            out.at(x, y) = float(std::sqrt(d[std::size_t(x)]));
    }
    return out;
}
