#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace tarv::bench {

// Nanoseconds on CLOCK_MONOTONIC.
std::int64_t monotonicNs();

// Records a sink's monitor (16-bit mono, at the rate the server mixes at, so
// that nothing is resampled on the way to the recording) in small fragments
// on a thread of its own, and notes when each piece arrived.
class MonitorRecorder {
public:
    // Throws std::runtime_error when the sound server refuses the stream.
    MonitorRecorder(const std::string& source, int fragmentFrames);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Waits until sound arrives; false after the timeout.
    bool waitUntilFlowing(int timeoutMs) const;
    // Ends the recording; what follows reads it.
    void stop();

    const std::vector<std::int16_t>& samples() const { return samples_; }
    int sampleRate() const { return int(spec_.rate); }
    // How many frames had arrived before the moment `ns`: nothing from
    // later can be in them.
    std::int64_t framesBefore(std::int64_t ns) const;
    // When frame `frame` arrived (ns), or -1 when it never did.
    std::int64_t arrivalOf(std::int64_t frame) const;

private:
    struct Arrival {
        std::int64_t ns;
        std::int64_t framesSoFar;
    };
    static void onRead(pa_stream* stream, size_t bytes, void* self);
    void connect(const std::string& source, int fragmentFrames);
    void run();

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_sample_spec spec_;
    std::vector<std::int16_t> samples_;
    std::vector<Arrival> arrivals_;
    std::atomic<bool> flowing_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace tarv::bench
