#include "assets/media/soundeffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tarv::media {
namespace {

using Wave = std::vector<double>;
constexpr double Tau = 2 * std::numbers::pi;

Wave silence(double seconds)
{
    return Wave(std::size_t(seconds * SoundRate), 0.0);
}

double seconds(std::size_t i)
{
    return double(i) / SoundRate;
}

// Raised-cosine ramp from 0 to 1 over width seconds starting at t = 0.
double ramp(double t, double width)
{
    if (t <= 0)
        return 0;
    if (t >= width)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / width);
}

// A tone gliding exponentially from f0 to f1, with partials (amplitude per
// harmonic) and an envelope of the time t and the length.
template <typename Envelope>
void addTone(Wave& w, double start, double length, double f0, double f1,
             std::initializer_list<double> partials, Envelope envelope, double vibrato = 0)
{
    double phase = 0;
    const auto first = std::size_t(start * SoundRate);
    const auto count = std::size_t(length * SoundRate);
    if (w.size() < first + count)
        w.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = seconds(i);
        const double f = f0 * std::pow(f1 / f0, t / length) * (1 + vibrato * std::sin(Tau * 6 * t));
        phase += Tau * f / SoundRate;
        double v = 0;
        int k = 1;
        for (double a : partials)
            v += a * std::sin(k++ * phase);
        w[first + i] += v * envelope(t, length);
    }
}

// Fade in and out gently so that neither end clicks.
auto softEdges(double attack, double release)
{
    return [=](double t, double length) { return ramp(t, attack) * ramp(length - t, release); };
}

// A struck sound: quick attack, exponential decay, soft end.
auto struck(double attack, double decay)
{
    return [=](double t, double length) {
        return ramp(t, attack) * std::exp(-t / decay) * ramp(length - t, 0.01);
    };
}

// Scales to the peak and makes sure the first and last samples are silent.
QByteArray toPcm(Wave w, double peak)
{
    double max = 0;
    for (double v : w)
        max = std::max(max, std::abs(v));
    const std::size_t edge = std::min<std::size_t>(w.size() / 2, SoundRate / 200);
    for (std::size_t i = 0; i < edge; ++i) {
        const double g = ramp(seconds(i), seconds(edge));
        w[i] *= g;
        w[w.size() - 1 - i] *= g;
    }
    QByteArray out;
    out.reserve(qsizetype(w.size() * 2));
    for (double v : w) {
        const auto s = std::int16_t(std::lround(std::clamp(v / max * peak, -1.0, 1.0) * 32767));
        out.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
    }
    return out;
}

// A bright little rising blip: a piece lifted.
Wave pickUp()
{
    Wave w = silence(0.12);
    addTone(w, 0, 0.12, 520, 900, {1, 0.3, 0.1}, struck(0.004, 0.05));
    return w;
}

// The same blip falling: a piece put back where it was.
Wave putBack()
{
    Wave w = silence(0.13);
    addTone(w, 0, 0.13, 880, 480, {1, 0.3, 0.1}, struck(0.004, 0.05));
    return w;
}

// A wooden knock: a piece set down. The inharmonic overtone makes the wood.
Wave putDown()
{
    Wave w = silence(0.16);
    addTone(w, 0, 0.16, 300, 210, {1}, struck(0.002, 0.04));
    addTone(w, 0, 0.08, 830, 790, {0.45}, struck(0.002, 0.015));
    return w;
}

// A swish with a light whirring tone: four cells turned.
Wave turn()
{
    const double length = 0.28;
    Wave w = silence(length);
    // Band-passed noise whose band sweeps upwards and back.
    std::uint32_t seed = 12345;
    double y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double t = seconds(i);
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2 - 1;
        const double centre = 700 + 1500 * std::sin(std::numbers::pi * t / length);
        const double r = 0.985;
        const double c = 2 * r * std::cos(Tau * centre / SoundRate);
        const double y = noise * (1 - r) + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        const double env = std::pow(std::sin(std::numbers::pi * t / length), 2);
        w[i] = 6 * y * env;
    }
    addTone(w, 0, length, 380, 620, {0.25, 0.08}, softEdges(0.06, 0.12), 0.03);
    return w;
}

// A rising arpeggio ending on a held chord: a round solved.
Wave fanfare()
{
    Wave w = silence(1.1);
    const double notes[] = {523.25, 659.25, 783.99};
    const std::initializer_list<double> brass = {1, 0.5, 0.3, 0.15, 0.08};
    for (int n = 0; n < 3; ++n)
        addTone(w, 0.11 * n, 0.16, notes[n], notes[n], brass, softEdges(0.008, 0.05));
    addTone(w, 0.33, 0.75, 1046.5, 1046.5, brass, softEdges(0.01, 0.3), 0.004);
    for (double f : notes)
        addTone(w, 0.33, 0.75, f, f, {0.3, 0.1}, softEdges(0.02, 0.35));
    return w;
}

// "Hop-pla", then a slide whistle falling and a soft thump: a round lost.
Wave oops()
{
    Wave w = silence(0.95);
    const std::initializer_list<double> whistle = {1, 0.15};
    addTone(w, 0.0, 0.1, 784, 784, whistle, softEdges(0.006, 0.03));
    addTone(w, 0.11, 0.1, 587, 587, whistle, softEdges(0.006, 0.03));
    addTone(w, 0.24, 0.5, 587, 150, whistle, softEdges(0.02, 0.08), 0.02);
    addTone(w, 0.72, 0.22, 110, 55, {1, 0.2}, struck(0.004, 0.06));
    return w;
}

} // namespace

std::vector<SoundFile> soundEffects()
{
    return {
        {"Change.wav", toPcm(putDown(), 0.6)},
        {"Select.wav", toPcm(pickUp(), 0.5)},
        {"Turn.wav", toPcm(turn(), 0.5)},
        {"undo.wav", toPcm(putBack(), 0.45)},
        {"victory.wav", toPcm(fanfare(), 0.6)},
        {"hoppla.wav", toPcm(oops(), 0.45)},
    };
}

} // namespace tarv::media
