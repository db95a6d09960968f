/*
 * Turns a sound's PCM into bytes laid out for the device. The samples are split into one float
 * vector per channel, fitted to the device's channel count, resampled if the rates differ, and
 * interleaved again in the device's sample type. Floats from -1 to 1 are the common form between
 * the steps, and the final store clips whatever lies outside.
 */
#include "ui/sound/pcmconversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ui/sound/resample.h"

namespace tarv {
namespace {

// Each of the sound's channels on its own, from -1 to 1.
std::vector<std::vector<float>> channelsOf(const audiomodule::Pcm& sound)
{
    const int bytesPerSample = sound.bitsPerSample / 8;
    // Rounds down, so bytes short of a whole frame at the end are not read.
    const std::size_t frames = sound.bytes / std::size_t(sound.channels * bytesPerSample);
    std::vector<std::vector<float>> channels(std::size_t(sound.channels), std::vector<float>(frames));
    const unsigned char* at = sound.samples;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (auto& channel : channels) {
            // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 about
            // 0.992.
            if (bytesPerSample == 1)
                channel[frame] = float(int(at[0]) - 128) / 128.0f;
            else
                channel[frame] = float(std::int16_t(std::uint16_t(at[0] | at[1] << 8))) / 32768.0f;
            at += bytesPerSample;
        }
    }
    return channels;
}

// What plays on each of the device's first one or two channels.
std::vector<std::vector<float>> onDeviceChannels(std::vector<std::vector<float>> sound, int deviceChannels)
{
    // Averaging rather than adding keeps two full-scale channels within -1 to 1.
    if (deviceChannels == 1 && sound.size() == 2) {
        for (std::size_t i = 0; i < sound[0].size(); ++i)
            sound[0][i] = (sound[0][i] + sound[1][i]) / 2;
        sound.pop_back();
    } else if (deviceChannels >= 2 && sound.size() == 1) {
        sound.push_back(sound[0]);
    }
    return sound;
}

void store(float value, DeviceFormat::Sample sample, unsigned char* to)
{
    const float clipped = std::clamp(value, -1.0f, 1.0f);
    switch (sample) {
    case DeviceFormat::Sample::Float32:
        std::memcpy(to, &clipped, 4);
        return;
    case DeviceFormat::Sample::Int16: {
        // A full 1.0 scales to 32768, one more than 16 signed bits hold, so it is clamped to 32767
        // before the cast.
        const auto s = std::uint16_t(std::int16_t(std::lround(std::clamp(clipped * 32768.0f, -32768.0f, 32767.0f))));
        to[0] = std::uint8_t(s);
        to[1] = std::uint8_t(s >> 8);
        return;
    }
    case DeviceFormat::Sample::Int32: {
        // Done in double because a float cannot hold 2147483647 and would round it up out of
        // range.
        const auto s = std::uint32_t(std::int32_t(std::clamp(double(clipped) * 2147483648.0, -2147483648.0, 2147483647.0)));
        for (int b = 0; b < 4; ++b)
            to[b] = std::uint8_t(s >> (8 * b));
        return;
    }
    }
}

} // namespace

std::vector<unsigned char> toDeviceFormat(const audiomodule::Pcm& sound, const DeviceFormat& device)
{
    std::vector<std::vector<float>> channels = onDeviceChannels(channelsOf(sound), device.channels);
    if (sound.sampleRate != device.sampleRate) {
        for (auto& channel : channels)
            channel = resample(channel, sound.sampleRate, device.sampleRate);
    }
    const std::size_t frames = channels.empty() ? 0 : channels[0].size();
    const std::size_t sampleBytes = device.frameBytes() / std::size_t(device.channels);
    std::vector<unsigned char> out(frames * device.frameBytes());
    unsigned char* at = out.data();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int c = 0; c < device.channels; ++c) {
            // Device channels past those of the sound, such as the third to sixth of six, get
            // silence.
            store(std::size_t(c) < channels.size() ? channels[std::size_t(c)][frame] : 0.0f, device.sample, at);
            at += sampleBytes;
        }
    }
    return out;
}

} // namespace tarv
