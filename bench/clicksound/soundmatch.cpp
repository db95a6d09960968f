#include "bench/clicksound/soundmatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/sound/resample.h"

namespace tarv::bench {
namespace {

// The null sink's silence is exact zero; anything above this is sound.
constexpr float AudibleLevel = 64;
// Silence required before the click and after the sound.
constexpr double QuietMs = 10;
// Two resamplers ring differently after a sound that ends on a step.
constexpr double RingingMs = 1;
// After the sound, a repeat or a click comes at the sound's own level.
// PipeWire, when a stream runs out, plays what its resampler still held one
// graph period later: a trace at -44 dBFS after Select.wav at -6 dBFS, which
// the sound masks.
constexpr float AfterSoundShare = 0.02F;
// The expected sound is aligned within this of where the level first trips.
constexpr double AlignSearchMs = 0.25;
// Envelope: RMS over windows of this length; a window whose level differs
// from the expected one by more than EnvelopeDb holds a gap or a cut, unless
// both lie below EnvelopeFloor of the sound's loudest window.
constexpr double WindowMs = 2.5;
constexpr double EnvelopeDb = 3;
constexpr double EnvelopeFloor = 0.01;
// The sound's shape as a whole: below this it is some other sound or
// distorted.
constexpr double MinCorrelation = 0.99;
// The servers play at full volume, but may mix a mono sound into two channels
// and back at up to 3 dB more or less: a sound played twice at once, or
// quieted, lies beyond.
constexpr double LevelDb = 4;
// A sample may differ where two resamplers' filters differ and by rounding;
// a click or a crackle differs by thousands.
constexpr float Tolerance = 600;

struct Span {
    const std::int16_t* rec;
    const float* ref;
    std::int64_t frames;
};

std::int64_t framesOf(double ms, int rate) { return std::llround(ms * rate / 1000); }

template <typename T>
std::int64_t firstAudible(std::span<const T> s, std::int64_t from, std::int64_t until, float level = AudibleLevel)
{
    for (std::int64_t f = std::max<std::int64_t>(from, 0); f < until; ++f)
        if (std::abs(float(s[std::size_t(f)])) > level)
            return f;
    return -1;
}

double dot(const std::int16_t* a, const float* b, std::int64_t n)
{
    double sum = 0;
    for (std::int64_t i = 0; i < n; ++i)
        sum += double(a[i]) * b[i];
    return sum;
}

template <typename T> double energy(const T* a, std::int64_t n)
{
    double sum = 0;
    for (std::int64_t i = 0; i < n; ++i)
        sum += double(a[i]) * a[i];
    return sum;
}

double correlation(const Span& s)
{
    const double norm = std::sqrt(energy(s.rec, s.frames) * energy(s.ref, s.frames));
    return norm > 0 ? dot(s.rec, s.ref, s.frames) / norm : 0;
}

// Where the recording, laid under the expected sound from frame `at`, correlates
// best, with the fraction of a frame between its neighbours.
struct Alignment {
    std::int64_t at = -1;
    double fraction = 0;
};

Alignment align(const Recording& r, std::span<const float> ref, std::int64_t guess, std::int64_t search,
                std::int64_t last)
{
    const auto n = std::int64_t(ref.size());
    auto score = [&](std::int64_t at) { return dot(r.samples.data() + at, ref.data(), n); };
    Alignment best;
    double bestScore = 0;
    for (std::int64_t at = std::max<std::int64_t>(guess - search, 1); at <= std::min(guess + search, last); ++at) {
        const double s = score(at);
        if (best.at < 0 || s > bestScore) {
            best.at = at;
            bestScore = s;
        }
    }
    if (best.at < 0 || best.at + 1 > last)
        return best;
    // The peak of the parabola through the best score and its neighbours.
    const double before = score(best.at - 1), after = score(best.at + 1);
    const double curve = before - 2 * bestScore + after;
    if (curve < 0)
        best.fraction = std::clamp(0.5 * (before - after) / curve, -0.5, 0.5);
    return best;
}

template <typename T> double rms(const T* a, std::int64_t n) { return std::sqrt(energy(a, n) / double(n)); }

float peak(std::span<const float> s)
{
    float p = 0;
    for (float x : s)
        p = std::max(p, std::abs(x));
    return p;
}

// The first envelope fault, or empty.
std::string envelopeFault(const Span& s, int rate)
{
    const std::int64_t window = std::max<std::int64_t>(framesOf(WindowMs, rate), 1);
    std::vector<double> rec, ref;
    for (std::int64_t w = 0; w + window <= s.frames; w += window) {
        rec.push_back(rms(s.rec + w, window));
        ref.push_back(rms(s.ref + w, window));
    }
    const double floor = EnvelopeFloor * *std::max_element(ref.begin(), ref.end());
    for (std::size_t w = 0; w < rec.size(); ++w) {
        if (std::max(rec[w], ref[w]) < floor)
            continue;
        const double db = 20 * std::log10(std::max(rec[w], 1e-3) / std::max(ref[w], 1e-3));
        if (std::abs(db) <= EnvelopeDb)
            continue;
        if (db > 0)
            return "louder than the sound (noise or a repeat)";
        // The window where the sound stops may still hold some of it.
        const bool silentAfter = std::all_of(rec.begin() + std::ptrdiff_t(w) + 1, rec.end(),
                                             [floor](double level) { return level < floor; });
        return silentAfter ? "tail cut off" : "gap in the sound";
    }
    return {};
}

} // namespace

ClickSound matchClick(const Recording& recording, const ExpectedSound& expected, std::int64_t from,
                      std::int64_t until)
{
    ClickSound result;
    const int rate = recording.sampleRate;
    const std::int64_t quiet = framesOf(QuietMs, rate);
    until = std::min(until, std::int64_t(recording.samples.size()));
    if (from < quiet || from >= until) {
        result.fault = "outside the recording";
        return result;
    }
    if (firstAudible(recording.samples, from - quiet, from) >= 0) {
        result.fault = "not quiet at the click";
        return result;
    }
    const std::int64_t heard = firstAudible(recording.samples, from, until);
    if (heard < 0) {
        result.fault = "no sound";
        return result;
    }
    result.heardAt = heard;

    const std::vector<float> coarse = resample(expected.samples, expected.sampleRate, rate);
    const auto frames = std::int64_t(coarse.size());
    const std::int64_t ringing = framesOf(RingingMs, rate);
    const std::int64_t lead = std::max<std::int64_t>(firstAudible(std::span<const float>(coarse), 0, frames), 0);
    const Alignment a = align(recording, coarse, heard - lead, std::max<std::int64_t>(framesOf(AlignSearchMs, rate), 1),
                              until - frames - ringing - quiet);
    if (a.at < 0) {
        result.fault = "cut off by the next click";
        return result;
    }
    const std::vector<float> fine = resample(expected.samples, expected.sampleRate, rate, a.fraction);
    const std::int16_t* rec = recording.samples.data() + a.at;
    std::vector<float> ref(fine.begin(), fine.begin() + frames);
    const double gain = dot(rec, ref.data(), frames) / std::max(energy(ref.data(), frames), 1.0);
    for (float& x : ref)
        x = float(x * gain);
    result.levelDb = 20 * std::log10(std::max(gain, 1e-6));
    const Span span{rec, ref.data(), frames};
    result.correlation = correlation(span);
    float deviation = 0;
    for (std::int64_t i = 0; i < frames; ++i)
        deviation = std::max(deviation, std::abs(float(rec[i]) - ref[std::size_t(i)]));
    result.maxDeviation = int(std::lround(deviation));

    if (std::string fault = envelopeFault(span, rate); !fault.empty())
        result.fault = fault;
    else if (std::abs(result.levelDb) > LevelDb)
        result.fault = "played at another level";
    else if (result.correlation < MinCorrelation)
        result.fault = "not the sound's shape";
    else if (deviation > Tolerance)
        result.fault = "click or crackle in the sound";
    else if (firstAudible(recording.samples, a.at + frames + ringing, a.at + frames + ringing + quiet,
                          std::max(AudibleLevel, AfterSoundShare * peak(expected.samples))) >= 0)
        result.fault = "sound after the end (repeat or click)";
    return result;
}

std::optional<AudibleSpan> audibleSpan(std::span<const std::int16_t> samples)
{
    const auto frames = std::int64_t(samples.size());
    const std::int64_t first = firstAudible(samples, 0, frames);
    if (first < 0)
        return std::nullopt;
    std::int64_t last = frames - 1;
    while (std::abs(float(samples[std::size_t(last)])) <= AudibleLevel)
        --last;
    return AudibleSpan{first, last};
}

} // namespace tarv::bench
