/*
 * Computes repeatable two-dimensional gradient noise from a seed and a position. at() finds the
 * lattice cell around the point, lets corner() hash each of its four corners to a fixed gradient,
 * and blends the results; fractal() and turbulence() sum at() over octaves. The only state is the
 * seed, so calls may come in any order.
 */
#include "noise.h"

#include <cmath>

namespace {

std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join without
// a visible seam; fade(0.5) is 0.5.
float fade(float t) { return t * t * t * (t * (t * 6.0F - 15.0F) + 10.0F); }

// Sixteen fixed unit gradients: no trigonometry at run time.
constexpr float gradients[16][2] = {
    {1.0F, 0.0F},          {0.92388F, 0.38268F},  {0.70711F, 0.70711F},  {0.38268F, 0.92388F},
    {0.0F, 1.0F},          {-0.38268F, 0.92388F}, {-0.70711F, 0.70711F}, {-0.92388F, 0.38268F},
    {-1.0F, 0.0F},         {-0.92388F, -0.38268F}, {-0.70711F, -0.70711F}, {-0.38268F, -0.92388F},
    {0.0F, -1.0F},         {0.38268F, -0.92388F}, {0.70711F, -0.70711F}, {0.92388F, -0.38268F},
};

} // namespace

float Noise::corner(int ix, int iy, float dx, float dy) const
{
    // The unsigned casts make negative cells wrap in a defined way, and the nested mix keeps (ix,
    // iy) and (iy, ix) from being treated alike.
    const std::uint32_t h = mix(std::uint32_t(ix) * 0x9e3779b1U ^ mix(std::uint32_t(iy) * 0x85ebca77U ^ seed_));
    const float* g = gradients[h & 15U];
    return g[0] * dx + g[1] * dy;
}

float Noise::at(float x, float y) const
{
    // floor, unlike a plain cast, rounds negative positions down: x = -0.25 gives cell -1 and dx =
    // 0.75, so dx and dy stay within the cell.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = fade(dx), v = fade(dy);
    const float a = corner(ix, iy, dx, dy), b = corner(ix + 1, iy, dx - 1.0F, dy);
    const float c = corner(ix, iy + 1, dx, dy - 1.0F), d = corner(ix + 1, iy + 1, dx - 1.0F, dy - 1.0F);
    const float top = a + (b - a) * u, bottom = c + (d - c) * u;
    // With unit gradients the blend peaks near 0.707, which 1.4 stretches to about 1.
    return 1.4F * (top + (bottom - top) * v);
}

float Noise::fractal(float x, float y, int octaves) const
{
    // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the range of at(). octaves
    // must be at least 1, or this is 0 / 0.
    float sum = 0.0F, amplitude = 1.0F, norm = 0.0F;
    for (int i = 0; i < octaves; ++i) {
        // Shift each octave so their lattices do not line up.
        sum += amplitude * at(x + float(i) * 17.31F, y - float(i) * 9.77F);
        norm += amplitude;
        amplitude *= 0.5F;
        x *= 2.0F;
        y *= 2.0F;
    }
    return sum / norm;
}

float Noise::turbulence(float x, float y, int octaves) const
{
    float sum = 0.0F, amplitude = 1.0F, norm = 0.0F;
    for (int i = 0; i < octaves; ++i) {
        // The absolute value folds the noise at its zero crossings, which makes the creases and
        // leaves no negative results.
        sum += amplitude * std::fabs(at(x + float(i) * 17.31F, y - float(i) * 9.77F));
        norm += amplitude;
        amplitude *= 0.5F;
        x *= 2.0F;
        y *= 2.0F;
    }
    return sum / norm;
}
