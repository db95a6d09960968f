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
    // Largest difference between the recording and the expected sound, once
    // aligned, in sample steps (16-bit).
    int maxDeviation = 0;
    // Empty when the recording holds exactly the expected sound: silent
    // before, the sound whole, silent after.
    std::string fault;
};

// The expected sound, as 16-bit samples of the recording's layout.
struct ExpectedSound {
    std::vector<std::int16_t> samples;
    int channels = 1;
};

// Looks at the recording from frame `from` up to frame `until` (the next
// click): finds the first audible frame, aligns the expected sound there and
// compares them sample by sample.
ClickSound matchClick(std::span<const std::int16_t> recording, const ExpectedSound& expected, std::int64_t from,
                      std::int64_t until);

} // namespace tarv::bench
