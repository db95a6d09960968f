#pragma once

#include <cstdint>

// Seeded gradient noise. Every picture draws its texture from fixed seeds, so
// two runs of the generator give the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // Smooth noise in about -1..1 with features one unit apart.
    float at(float x, float y) const;
    // Sum of octaves, each twice as fine and half as strong as the one before.
    float fractal(float x, float y, int octaves) const;
    // Like fractal() but of absolute values: creased, marble-like.
    float turbulence(float x, float y, int octaves) const;

private:
    float corner(int ix, int iy, float dx, float dy) const;
    std::uint32_t seed_;
};
