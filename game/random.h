#pragma once

#include <random>

namespace tarv {

// Every random number of the game comes through here, so tests can script them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in 0..n-1.
    virtual int draw(int n) = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    // Seeds from the clock; done once per run.
    void seedFromClock();
    int draw(int n) override;

private:
    std::mt19937 engine_{};
};

} // namespace tarv
