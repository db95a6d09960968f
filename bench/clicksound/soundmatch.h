#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarv::bench {

// What became of one click in the recording of the monitor.
struct ClickSound {
    // The first audible frame; empty when nothing was heard.
    std::optional<std::int64_t> heardAt;
    // Normalised cross-correlation of the recording with the expected sound,
    // once aligned (1 is the same shape).
    double correlation = 0;
    // The recording's level against the expected sound's, in dB.
    double levelDb = 0;
    // Largest difference between the recording and the expected sound, once
    // aligned and levelled, in sample steps (16-bit).
    int maxDeviation = 0;
    // Empty when the recording holds the expected sound: silent before, the
    // sound whole, silent after.
    std::string fault;
};

// The expected sound: mono, in 16-bit sample steps, at the file's own rate.
struct ExpectedSound {
    std::vector<float> samples;
    int sampleRate = 0;
};

// A mono 16-bit recording of the sink's monitor at the rate the server mixes
// at, which need not be the sound's.
struct Recording {
    std::span<const std::int16_t> samples;
    int sampleRate = 0;
};

// Looks at the recording from frame `from` up to frame `until` (the next
// click): finds the first audible frame, lays the expected sound, resampled
// to the recording's rate, over it where they correlate best, and compares
// their envelopes and their samples.
ClickSound matchClick(const Recording& recording, const ExpectedSound& expected, std::int64_t from,
                      std::int64_t until);

// The first and the last audible frame; empty when all of it is silent.
struct AudibleSpan {
    std::int64_t first = 0;
    std::int64_t last = 0;
};
std::optional<AudibleSpan> audibleSpan(std::span<const std::int16_t> samples);

} // namespace tarv::bench
