#pragma once

#include <cstddef>

// What the game and its sound module share. The module is built without Qt,
// and nothing thrown crosses this line: catching in one module what another
// threw relies on both sharing one C++ runtime, which a DLL need not, so a
// failure comes back as a value.
namespace tarv::audiomodule {

// A sound's PCM as the WAV file holds it: 8-bit unsigned or 16-bit signed
// little-endian samples, channels interleaved, whole frames only.
struct Pcm {
    int sampleRate;
    int channels;
    int bitsPerSample;
    const unsigned char* samples;
    std::size_t bytes;
};

enum class Opened {
    Ready,
    // No output device at all.
    NoDevice,
    // A device that would not take the sound.
    Refused,
};

class Output {
public:
    virtual ~Output() = default;

    // Takes a copy of the sound and prepares the device for it, synchronously.
    virtual Opened open(const Pcm& sound) noexcept = 0;
    // Plays the opened sound from its beginning and returns at once.
    virtual void start() noexcept = 0;
    // Stops a sound that still plays.
    virtual void close() noexcept = 0;
};

// The module's one exported function: a new output for the caller to delete,
// or nullptr when none could be made.
using NewOutput = Output* (*)() noexcept;
inline constexpr char NewOutputName[] = "tarv_newSystemAudioOutput";

} // namespace tarv::audiomodule
