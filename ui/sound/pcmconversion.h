#pragma once

#include <cstddef>
#include <vector>

#include "ui/sound/audiomodule.h"

namespace tarv {

// How a device mixes: its rate, its channels and how each sample is stored.
struct DeviceFormat {
    enum class Sample { Float32, Int16, Int32 };
    int sampleRate = 0;
    int channels = 0;
    Sample sample = Sample::Float32;

    std::size_t frameBytes() const { return std::size_t(channels) * (sample == Sample::Int16 ? 2 : 4); }
};

// The sound in the device's format, for an output that must hand the device
// its own: resampled when the rates differ; a mono sound on the first two
// channels, a stereo one on them as left and right, mixed down for a mono
// device; any further channels silent.
std::vector<unsigned char> toDeviceFormat(const audiomodule::Pcm& sound, const DeviceFormat& device);

} // namespace tarv
