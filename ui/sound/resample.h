#pragma once

#include <span>
#include <vector>

namespace tarv {

// One channel of a sound at another rate: band-limited interpolation (a
// Blackman-windowed sinc), as a sound server resamples. At the same rate and no shift it returns the
// samples unchanged. `shiftFrames` (output frames, may be fractional) moves the
// sound later, so that it can be laid over a recording between two samples.
std::vector<float> resample(std::span<const float> mono, int fromRate, int toRate, double shiftFrames = 0);

} // namespace tarv
