/*
 * Records a PulseAudio source and remembers when each batch of samples came in. The constructor
 * connects the stream, then a thread runs the main loop, which calls onRead to append to samples_
 * and arrivals_. Those two vectors have no lock, so they may be read only after stop() has joined
 * the thread. framesBefore and arrivalOf then translate between moments and frame numbers by
 * binary search in arrivals_.
 */
#include "bench/clicksound/monitorrecorder.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

namespace tarv::bench {

// Widening the seconds to 64 bits before multiplying keeps the product from overflowing where
// time_t is narrower.
std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The rate is the source's own once connected.
MonitorRecorder::MonitorRecorder(const std::string& source, int fragmentFrames)
    : spec_{PA_SAMPLE_S16LE, 48000, 1}
{
    // Room for 120 seconds, so that onRead need not reallocate while recording. With fragments of
    // 128 frames that is 376 * 120 = 45120 arrivals.
    samples_.reserve(std::size_t(spec_.rate) * 120);
    arrivals_.reserve(std::size_t(spec_.rate / fragmentFrames + 1) * 120);
    loop_ = pa_mainloop_new();
    try {
        connect(source, fragmentFrames);
    } catch (...) {
        // The destructor does not run when a constructor throws, so everything is released here.
        // The stream is still null if the context was what failed.
        if (stream_)
            pa_stream_unref(stream_);
        pa_context_unref(context_);
        pa_mainloop_free(loop_);
        throw;
    }
    thread_ = std::thread([this] { run(); });
}

MonitorRecorder::~MonitorRecorder()
{
    // Joins the thread first, so that nothing else is iterating the loop while the stream and
    // context are taken down.
    stop();
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_mainloop_free(loop_);
}

// Connects on the calling thread, before the recording thread takes the loop.
void MonitorRecorder::connect(const std::string& source, int fragmentFrames)
{
    // pipewire-pulse 0.3 raises fragments below 256 samples at 48 kHz to
    // that, unless the client allows smaller (1.x allows 128 unasked): the
    // recording would be handed over in steps twice as long as asked for.
    pa_proplist* properties = pa_proplist_new();
    const std::string least = std::to_string(fragmentFrames) + "/48000";
    pa_proplist_sets(properties, "pulse.min.frag", least.c_str());
    pa_proplist_sets(properties, "pulse.min.quantum", least.c_str());
    context_ = pa_context_new_with_proplist(pa_mainloop_get_api(loop_), "tarv_clicksound", properties);
    pa_proplist_free(properties);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        throw std::runtime_error("no sound server");
    // No thread runs the loop yet, so this wait has to iterate it itself for the state to advance.
    while (pa_context_get_state(context_) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) || pa_mainloop_iterate(loop_, 1, nullptr) < 0)
            throw std::runtime_error("no sound server");
    }
    stream_ = pa_stream_new(context_, "click to sound", &spec_, nullptr);
    pa_stream_set_read_callback(stream_, &MonitorRecorder::onRead, this);
    pa_buffer_attr attr{};
    // The maximum value leaves a field to the server's default. Only fragsize is then set, in
    // bytes: 128 frames of 2 bytes make 256.
    attr.maxlength = attr.tlength = attr.prebuf = attr.minreq = std::numeric_limits<std::uint32_t>::max();
    // Small fragments make the server hand over (and the null sink mix) in
    // small steps, so a sound is seen soon after it is played.
    attr.fragsize = std::uint32_t(pa_frame_size(&spec_) * fragmentFrames);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_FIX_RATE);
    if (pa_stream_connect_record(stream_, source.c_str(), &attr, flags) < 0)
        throw std::runtime_error("cannot record " + source);
    while (pa_stream_get_state(stream_) != PA_STREAM_READY) {
        if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)) || pa_mainloop_iterate(loop_, 1, nullptr) < 0)
            throw std::runtime_error("cannot record " + source);
    }
    // PA_STREAM_FIX_RATE lets the server replace the 48000 asked for, and sampleRate() has to
    // report what was really recorded.
    spec_ = *pa_stream_get_sample_spec(stream_);
}

// Takes the time once, before draining, so everything read in this call shares one arrival.
void MonitorRecorder::onRead(pa_stream* stream, size_t, void* self)
{
    auto* r = static_cast<MonitorRecorder*>(self);
    const std::int64_t now = monotonicNs();
    const void* data = nullptr;
    size_t bytes = 0;
    // A size of zero means the buffer is empty, and then pa_stream_drop must not be called. Null
    // data with a size is a hole, which is dropped like any fragment.
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        const auto count = bytes / sizeof(std::int16_t);
        if (data) {
            const auto* s = static_cast<const std::int16_t*>(data);
            r->samples_.insert(r->samples_.end(), s, s + count);
        } else {
            r->samples_.insert(r->samples_.end(), count, 0); // a hole the server reports
        }
        pa_stream_drop(stream);
    }
    // Appending keeps both the times and the totals in ascending order, which the binary searches
    // rely on.
    r->arrivals_.push_back({now, std::int64_t(r->samples_.size())});
    r->flowing_ = true;
}

void MonitorRecorder::run()
{
    while (!stopping_)
        if (pa_mainloop_iterate(loop_, 1, nullptr) < 0)
            break;
}

bool MonitorRecorder::waitUntilFlowing(int timeoutMs) const
{
    const std::int64_t end = monotonicNs() + std::int64_t(timeoutMs) * 1'000'000;
    while (!flowing_ && monotonicNs() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return flowing_;
}

void MonitorRecorder::stop()
{
    // The flag is set before the wakeup; the other way round, the loop could wake, find it still
    // false and block again. A second call does no harm, as the thread is no longer joinable.
    stopping_ = true;
    pa_mainloop_wakeup(loop_);
    if (thread_.joinable())
        thread_.join();
}

std::int64_t MonitorRecorder::framesBefore(std::int64_t ns) const
{
    // Finds the first arrival later than ns and steps back one. With 128 frames in at time 100 and
    // 256 at time 200, time 150 gives 128, 200 gives 256 and 50 gives 0.
    const auto after = std::upper_bound(arrivals_.begin(), arrivals_.end(), ns,
                                        [](std::int64_t t, const Arrival& a) { return t < a.ns; });
    return after == arrivals_.begin() ? 0 : std::prev(after)->framesSoFar;
}

std::int64_t MonitorRecorder::arrivalOf(std::int64_t frame) const
{
    // Frames count from 0, so the batch holding one is the first whose total exceeds it: with
    // totals of 128 and 256, frame 127 is in the first, 128 in the second, and 256 never arrived.
    const auto holding = std::upper_bound(arrivals_.begin(), arrivals_.end(), frame,
                                          [](std::int64_t f, const Arrival& a) { return f < a.framesSoFar; });
    return holding == arrivals_.end() ? -1 : holding->ns;
}

} // namespace tarv::bench
