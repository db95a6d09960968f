// A sound in a device's own format: what an output that feeds the device
// itself hands it, sample by sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "ui/sound/pcmconversion.h"

namespace tarv {
namespace {

using Sample = DeviceFormat::Sample;

// Low byte first, as WAV data has it: -2 is 0xFFFE and becomes FE FF.
std::vector<unsigned char> bytesOf16(const std::vector<std::int16_t>& samples)
{
    std::vector<unsigned char> bytes;
    for (const std::int16_t s : samples) {
        bytes.push_back(std::uint8_t(std::uint16_t(s)));
        bytes.push_back(std::uint8_t(std::uint16_t(s) >> 8));
    }
    return bytes;
}

// Passes on the vector's data pointer, so callers keep the bytes in a named vector until the
// conversion is done.
audiomodule::Pcm pcmOf(const std::vector<unsigned char>& bytes, int rate, int channels, int bits)
{
    return {rate, channels, bits, bytes.data(), bytes.size()};
}

// Every sample of the result, as a number of its own kind.
std::vector<double> valuesOf(const std::vector<unsigned char>& bytes, Sample sample)
{
    std::vector<double> values;
    // Int32 and Float32 both take 4 bytes. The loop stops before an incomplete sample at the end.
    const std::size_t size = sample == Sample::Int16 ? 2 : 4;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        if (sample == Sample::Float32) {
            float f;
            std::memcpy(&f, &bytes[at], 4);
            values.push_back(f);
        } else if (sample == Sample::Int16) {
            // Going through the unsigned type brings the sign back: 00 80 is 0x8000, which reads
            // as -32768.
            values.push_back(std::int16_t(std::uint16_t(bytes[at] | bytes[at + 1] << 8)));
        } else {
            // Each byte is widened to unsigned before its shift, so the top bit of the last byte
            // becomes the sign only in the final cast.
            values.push_back(std::int32_t(std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 |
                                          std::uint32_t(bytes[at + 2]) << 16 | std::uint32_t(bytes[at + 3]) << 24));
        }
    }
    return values;
}

struct Case {
    const char* what;
    std::vector<unsigned char> sound;
    int channels;
    int bits;
    DeviceFormat device;
    // Interleaved, frame by frame, in the device's own range: -1 to 1 for floats, the full integer
    // range otherwise.
    std::vector<double> want;
};

TEST(PcmConversion, EachSampleLandsOnTheDevicesChannelsInItsFormat)
{
    // The wanted numbers follow from full scale. 16-bit to float divides by 32768, so 16384 gives
    // 0.5; 16-bit to 32-bit multiplies by 65536. 8-bit sound is unsigned around 0x80, so 0xC0
    // gives 64 * 256 = 16384 and 0xFF gives 127 * 256 = 32512. Mixing down takes the mean, (1000 +
    // 3000) / 2 = 2000, and two samples of -32768 must not overflow on the way.
    const Case cases[] = {
        {"16-bit mono on both channels of a float device", bytesOf16({16384, -32768, 0}), 1, 16,
         {44100, 2, Sample::Float32}, {0.5, 0.5, -1, -1, 0, 0}},
        {"8-bit mono on a 16-bit device", {0x80, 0xC0, 0x00, 0xFF}, 1, 8, {44100, 2, Sample::Int16},
         {0, 0, 16384, 16384, -32768, -32768, 32512, 32512}},
        {"16-bit stereo kept exactly on a 16-bit device", bytesOf16({1, -2, 32767, -32768}), 2, 16,
         {44100, 2, Sample::Int16}, {1, -2, 32767, -32768}},
        {"16-bit stereo mixed down for a mono device", bytesOf16({1000, 3000, -32768, -32768}), 2, 16,
         {44100, 1, Sample::Int16}, {2000, -32768}},
        {"stereo on the front pair of six channels, the rest silent", bytesOf16({16384, -16384}), 2, 16,
         {44100, 6, Sample::Float32}, {0.5, -0.5, 0, 0, 0, 0}},
        {"16-bit on a 32-bit integer device", bytesOf16({1, -32768}), 1, 16, {44100, 1, Sample::Int32},
         {65536, -2147483648.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = toDeviceFormat(pcmOf(c.sound, 44100, c.channels, c.bits), c.device);
        // Compared exactly: the rates are equal, and each wanted value can be held without
        // rounding.
        EXPECT_EQ(valuesOf(out, c.device.sample), c.want);
    }
}

TEST(PcmConversion, AnotherRateIsResampledToTheSameTone)
{
    // A tenth of a second at 44100 Hz, which makes 4800 frames at 48000 Hz and 9600 values on two
    // channels.
    std::vector<std::int16_t> tone(4410);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = std::int16_t(std::lround(16384 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 44100)));
    const auto bytes = bytesOf16(tone);
    const auto out = toDeviceFormat(pcmOf(bytes, 44100, 1, 16), {48000, 2, Sample::Float32});
    const std::vector<double> values = valuesOf(out, Sample::Float32);
    ASSERT_NEAR(double(values.size()), 2 * 4800.0, 2);
    // Away from the ends, where the filter reaches past the sound.
    double worst = 0;
    // Leaves out 100 frames at each end. The amplitude of 16384 comes back as 0.5, and both
    // channels must carry the tone.
    for (std::size_t frame = 100; frame + 100 < values.size() / 2; ++frame) {
        const double want = 0.5 * std::sin(2 * std::numbers::pi * 1000 * double(frame) / 48000);
        worst = std::max({worst, std::abs(values[2 * frame] - want), std::abs(values[2 * frame + 1] - want)});
    }
    EXPECT_LT(worst, 0.001);
}

} // namespace
} // namespace tarv
