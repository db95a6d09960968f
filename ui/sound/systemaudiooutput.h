#pragma once

#include <memory>

#include "ui/sound/audiooutput.h"

struct pa_context;
struct pa_threaded_mainloop;

namespace tarv {

class Playback;

// Hands decoded PCM to the sound server's default sink through libpulse,
// which PulseAudio and PipeWire (pipewire-pulse) both serve. The server is
// talked to on a thread of libpulse's own, so a sound plays on whatever the
// caller does.
class SystemAudioOutput : public AudioOutput {
public:
    SystemAudioOutput();
    ~SystemAudioOutput() override;
    SystemAudioOutput(const SystemAudioOutput&) = delete;
    SystemAudioOutput& operator=(const SystemAudioOutput&) = delete;

    void open(const WavSound& sound) override;
    void start() override;
    void close() override;

private:
    bool connected();

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    // The opened sound's stream; only touched with the loop's lock held.
    std::unique_ptr<Playback> playback_;
};

} // namespace tarv
