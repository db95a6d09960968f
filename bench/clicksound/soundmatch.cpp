#include "bench/clicksound/soundmatch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tarv::bench {
namespace {

// The null sink's silence is exact zero; anything above this is sound.
constexpr int AudibleLevel = 64;
// A sample may differ by rounding where the server mixes channels; a gap, a
// repeated piece or a crackle differs by thousands.
constexpr int Tolerance = 600;
// The expected sound is aligned within this many frames of where the
// threshold first trips, by the least squared difference.
constexpr int AlignSearchFrames = 8;
// Frames checked for silence before the click and after the sound (10 ms at
// 44.1 kHz).
constexpr std::int64_t QuietFrames = 441;

std::int64_t firstAudibleFrame(std::span<const std::int16_t> s, int channels, std::int64_t from, std::int64_t until)
{
    for (std::int64_t f = std::max<std::int64_t>(from, 0); f < until; ++f)
        for (int c = 0; c < channels; ++c)
            if (std::abs(int(s[std::size_t(f * channels + c)])) > AudibleLevel)
                return f;
    return -1;
}

bool quiet(std::span<const std::int16_t> s, int channels, std::int64_t from, std::int64_t until)
{
    return firstAudibleFrame(s, channels, from, until) < 0;
}

// Squared difference of the expected sound placed at frame `at`, over its
// first `frames` frames.
double misfit(std::span<const std::int16_t> rec, const ExpectedSound& e, std::int64_t at, std::int64_t frames)
{
    double sum = 0;
    for (std::int64_t i = 0; i < frames * e.channels; ++i) {
        const double d = double(rec[std::size_t(at * e.channels + i)]) - e.samples[std::size_t(i)];
        sum += d * d;
    }
    return sum;
}

} // namespace

ClickSound matchClick(std::span<const std::int16_t> recording, const ExpectedSound& expected, std::int64_t from,
                      std::int64_t until)
{
    ClickSound result;
    const int ch = expected.channels;
    const auto recordedFrames = std::int64_t(recording.size()) / ch;
    const auto soundFrames = std::int64_t(expected.samples.size()) / ch;
    until = std::min(until, recordedFrames);
    if (from < QuietFrames || from >= until) {
        result.fault = "outside the recording";
        return result;
    }
    if (!quiet(recording, ch, from - QuietFrames, from)) {
        result.fault = "not quiet at the click";
        return result;
    }
    const std::int64_t heard = firstAudibleFrame(recording, ch, from, until);
    if (heard < 0) {
        result.fault = "no sound";
        return result;
    }
    result.heardAt = heard;

    const std::int64_t lead = firstAudibleFrame(expected.samples, ch, 0, soundFrames);
    const std::int64_t guess = heard - std::max<std::int64_t>(lead, 0);
    const std::int64_t probe = std::min<std::int64_t>(soundFrames, 441);
    std::int64_t start = -1;
    double best = std::numeric_limits<double>::max();
    for (std::int64_t at = guess - AlignSearchFrames; at <= guess + AlignSearchFrames; ++at) {
        if (at < 0 || at + soundFrames + QuietFrames > until)
            continue;
        const double m = misfit(recording, expected, at, probe);
        if (m < best) {
            best = m;
            start = at;
        }
    }
    if (start < 0) {
        result.fault = "cut off by the next click";
        return result;
    }
    for (std::int64_t i = 0; i < soundFrames * ch; ++i) {
        const int d = std::abs(int(recording[std::size_t(start * ch + i)]) - expected.samples[std::size_t(i)]);
        result.maxDeviation = std::max(result.maxDeviation, d);
    }
    if (result.maxDeviation > Tolerance)
        result.fault = "gap or distortion in the sound";
    else if (!quiet(recording, ch, start + soundFrames, start + soundFrames + QuietFrames))
        result.fault = "sound after the end (repeat or click)";
    return result;
}

} // namespace tarv::bench
