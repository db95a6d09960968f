#pragma once

#include <vector>

// A grid of floats, the working material of the relief and shadow effects.
struct Field {
    Field() = default;
    Field(int width, int height, float fill = 0.0F) : w(width), h(height), v(std::size_t(width) * height, fill) {}

    float& at(int x, int y) { return v[std::size_t(y) * w + x]; }
    float at(int x, int y) const { return v[std::size_t(y) * w + x]; }
    // Clamped to the edge, so filters need no special cases there.
    float clamped(int x, int y) const;

    int w = 0;
    int h = 0;
    std::vector<float> v;
};

// Separable Gaussian blur; sigma in grid cells.
Field gaussianBlur(const Field& in, float sigma);

// Euclidean distance, in grid cells, from every cell where inside is above one
// half to the nearest cell that is not; zero outside.
Field insideDistance(const Field& inside);
