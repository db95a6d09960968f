#pragma once

#include <memory>

namespace tarv {

struct WavSound;

// Where sounds go. The real one is the system's default audio output; tests
// put a recorder in its place.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Prepares the device for this sound, synchronously. Throws tarv::Error
    // when there is no device or it refuses the sound.
    virtual void open(const WavSound& sound) = 0;
    // Plays the opened sound from its beginning and returns at once.
    virtual void start() = 0;
    // Stops a sound that still plays and gives the device back.
    virtual void close() = 0;
};

// The system's default audio output: the sound server's default sink through
// libpulse on Linux (PulseAudio, or PipeWire through pipewire-pulse), the
// default render device through WASAPI on Windows. The output and the system
// libraries it pulls in live in a module beside the program, loaded by the
// first call, so they cost the game's start nothing.
// Without the module the output reports that there is no device.
std::unique_ptr<AudioOutput> makeSystemAudioOutput();

} // namespace tarv
