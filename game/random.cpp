/*
 * Draws from a Mersenne Twister; before seedFromClock runs, its default seed yields the same
 * sequence in each run.
 */
#include "game/random.h"

#include <chrono>

namespace tarv {

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seq);
}

int ClockSeededRandom::draw(int n)
{
    // Both bounds are inclusive, so n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace tarv
