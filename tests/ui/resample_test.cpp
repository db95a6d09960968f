// The resampler: a tone keeps its pitch, level and phase across rates, and at
// one rate the samples stay as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/sound/resample.h"

namespace tarv {
namespace {

std::vector<float> tone(double hz, int rate, double seconds, double delayFrames = 0)
{
    std::vector<float> s(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = float(10000 * std::sin(2 * std::numbers::pi * hz * (double(i) - delayFrames) / rate));
    return s;
}

struct RateCase {
    int from;
    int to;
    double hz;
    double shift;
};

TEST(Resample, AToneComesOutAsTheSameToneAtTheOtherRate)
{
    const RateCase cases[] = {
        {44100, 48000, 1000, 0}, {44100, 48000, 9000, 0},  {48000, 44100, 1000, 0},
        {22050, 48000, 700, 0},  {44100, 48000, 1000, 0.5}, {44100, 44100, 3000, 0.3},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " Hz, " << c.hz << " Hz tone, shift "
                                        << c.shift);
        const std::vector<float> out = resample(tone(c.hz, c.from, 0.1), c.from, c.to, c.shift);
        const std::vector<float> want = tone(c.hz, c.to, 0.1, c.shift);
        ASSERT_NEAR(double(out.size()), double(want.size()), 1);
        // Away from the ends, where the filter reaches past the sound.
        float worst = 0;
        for (std::size_t i = 100; i + 100 < want.size(); ++i)
            worst = std::max(worst, std::abs(out[i] - want[i]));
        EXPECT_LT(worst, 10) << "of 10000";
    }
}

TEST(Resample, AtTheSameRateTheSamplesStayAsTheyAre)
{
    const std::vector<float> in = {0, 5, -7, 32767, -32768, 1, 0, 300};
    EXPECT_EQ(resample(in, 44100, 44100), in);
}

} // namespace
} // namespace tarv
