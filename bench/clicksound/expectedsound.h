#pragma once

#include "bench/clicksound/soundmatch.h"
#include "ui/sound/wavsound.h"

namespace tarv::bench {

// The WAV's samples in 16-bit steps, its channels mixed as a mono recording
// of the monitor mixes them.
ExpectedSound expectedSound(const tarv::WavSound& wav);

} // namespace tarv::bench
