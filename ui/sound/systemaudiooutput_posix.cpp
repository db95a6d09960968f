// The system's sound output on Linux: the sound server's default sink through
// libpulse, which PulseAudio and PipeWire (pipewire-pulse) both serve. The
// server is talked to on a thread of libpulse's own, so a sound plays on
// whatever the caller does.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "ui/sound/audiomodule.h"

namespace tarv {
namespace {

using audiomodule::Opened;

// The latency the stream asks for, in milliseconds (PA_STREAM_ADJUST_LATENCY).
// Each sound is written whole the moment it starts, so no size lets the
// server run dry mid-sound; the size sets how soon a sound is heard, and how
// often the server wakes while the stream is open. Measured at a null sink's
// monitor (bench/README.md):
// - PulseAudio mixes in steps of about the latency asked for, and a sound
//   waits for the next step: 5 ms starts it 1.9 ms after the click (median),
//   10 ms 2.4 ms, 20 ms 2.8 to 3.5 ms, 40 ms 2.7 to 6.7 ms.
// - PipeWire (pipewire-pulse) makes a quarter of it the graph's quantum, but
//   never less than the client's pulse.min.quantum: 5, 10 and 20 ms all get
//   that floor and start a sound alike, 40 ms gets twice it.
constexpr int BufferMilliseconds = 5;

// The floor we ask pipewire-pulse for: 128 samples at 48 kHz (2.7 ms), what
// PipeWire 1.x grants every client unasked. PipeWire 0.3 would hold us at
// 256, twice the step a new sound waits for.
constexpr const char* PipeWireLeastQuantum = "128/48000";

// How long a stream stays after its last sound. Making one costs 12 to 15 ms
// on PipeWire (the session manager links it) against under 1 ms on
// PulseAudio; a player's clicks come closer together than this. Longer would
// keep PipeWire's whole graph at our small quantum for nothing.
constexpr pa_usec_t KeepStreamUsec = 1000 * PA_USEC_PER_MSEC;

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

void wakeWaiter(pa_threaded_mainloop* loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

void forget(pa_operation* operation)
{
    if (operation)
        pa_operation_unref(operation);
}

// A playback stream in one sample format, kept for the sounds that follow
// until it has been idle for KeepStreamUsec. Made, used and deleted with the
// loop's lock held; its callbacks run on the loop.
class Playback {
public:
    Playback(pa_threaded_mainloop* loop, pa_context* context, const pa_sample_spec& sampleFormat)
        : loop_(loop), context_(context), sampleFormat_(sampleFormat), stream_(pa_stream_new(context, "Tarv", &sampleFormat, nullptr))
    {
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, &Playback::stateChanged, this);
        pa_stream_set_write_callback(stream_, &Playback::writeRequested, this);
    }
    ~Playback() { release(); }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    bool takes(const pa_sample_spec& sampleFormat) const
    {
        return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY && pa_sample_spec_equal(&sampleFormat, &sampleFormat_);
    }

    // Asks the server for the stream, corked, and waits until it is made or
    // refused.
    bool connect()
    {
        if (!stream_)
            return false;
        pa_buffer_attr wanted;
        wanted.maxlength = uint32_t(-1);
        wanted.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(BufferMilliseconds) * PA_USEC_PER_MSEC, &sampleFormat_));
        // Played as soon as it is written, and never held back for a level.
        wanted.prebuf = 0;
        wanted.minreq = uint32_t(-1);
        wanted.fragsize = uint32_t(-1);
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(stream_, nullptr, &wanted, flags, nullptr, nullptr) < 0)
            return false;
        pa_stream_state_t state;
        while ((state = pa_stream_get_state(stream_)) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(loop_);
        }
        return true;
    }

    // Takes this sound in place of whatever the stream still held.
    void load(const unsigned char* samples, std::size_t bytes)
    {
        cancelClosing();
        silenceWhatPlays();
        samples_.assign(samples, samples + bytes);
        written_ = 0;
    }

    // Uncorked once; the stream then runs on between sounds, so a sound is
    // written into a stream that already plays and waits for nothing.
    void play()
    {
        if (!stream_)
            return;
        if (pa_stream_is_corked(stream_) == 1)
            forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
        playing_ = true;
        write();
        // The server starts a sound within the latency it granted; the margin
        // lets it play out whole before the sound counts as ended.
        endsAt_ = pa_rtclock_now() + pa_bytes_to_usec(uint64_t(samples_.size()), &sampleFormat_) +
                  2 * pa_usec_t(BufferMilliseconds) * PA_USEC_PER_MSEC;
        closeAt(endsAt_ + KeepStreamUsec);
    }

    // Silences a sound that still plays at once; one that has ended keeps
    // the stream for its time.
    void stop()
    {
        if (!stream_)
            return;
        const bool wasPlaying = silenceWhatPlays();
        if (wasPlaying || !closing_)
            closeAt(pa_rtclock_now() + KeepStreamUsec);
    }

private:
    static void stateChanged(pa_stream*, void* self) { wakeWaiter(static_cast<Playback*>(self)->loop_); }
    static void writeRequested(pa_stream*, size_t, void* self) { static_cast<Playback*>(self)->write(); }
    static void keptLongEnough(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        static_cast<Playback*>(self)->release();
    }

    // Between sounds the stream is fed with silence, and nothing is ever
    // flushed, so that a sound lands in a stream that plays on: on PipeWire,
    // a sound written into a stream that had run dry or had been flushed now
    // and then lost its first graph step or had a step of silence in it
    // (bench/README.md).
    void write()
    {
        if (playing_ && written_ < samples_.size())
            writeSound();
        else
            feedSilence();
    }

    // All that the server takes at once, not just what it asks for, so that a
    // busy machine cannot leave the stream without data mid-sound.
    void writeSound()
    {
        const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
        const size_t writable = pa_stream_writable_size(stream_);
        if (!granted || writable == size_t(-1))
            return;
        const size_t queued = granted->tlength - std::min<size_t>(writable, granted->tlength);
        const size_t room = granted->maxlength > queued ? granted->maxlength - queued : 0;
        const size_t count = std::min(room, samples_.size() - written_);
        // A sound starts where the server reads next, in place of the silence
        // queued there; the rest of it follows on.
        const pa_seek_mode_t seek = written_ == 0 ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
        if (count > 0 && pa_stream_write(stream_, samples_.data() + written_, count, nullptr, 0, seek) == 0)
            written_ += count;
    }

    void feedSilence()
    {
        const size_t count = pa_stream_writable_size(stream_);
        if (count != size_t(-1))
            writeSilence(count, PA_SEEK_RELATIVE);
    }

    // Writes silence over all of the sound that the server may still hold,
    // from where it reads next; a flush would leave the stream to run dry.
    // Returns whether a sound was still playing.
    bool silenceWhatPlays()
    {
        const bool wasPlaying = playing_ && pa_rtclock_now() < endsAt_;
        playing_ = false;
        if (wasPlaying)
            writeSilence(written_, PA_SEEK_RELATIVE_ON_READ);
        return wasPlaying;
    }

    // In the server's own buffers, which may come smaller than asked for.
    void writeSilence(size_t count, pa_seek_mode_t seek)
    {
        while (count > 0) {
            void* data = nullptr;
            size_t piece = count;
            if (pa_stream_begin_write(stream_, &data, &piece) < 0 || !data || piece == 0)
                return;
            piece = std::min(piece, count);
            std::memset(data, sampleFormat_.format == PA_SAMPLE_U8 ? 0x80 : 0, piece);
            if (pa_stream_write(stream_, data, piece, nullptr, 0, seek) < 0) {
                pa_stream_cancel_write(stream_);
                return;
            }
            count -= piece;
            seek = PA_SEEK_RELATIVE;
        }
    }

    void closeAt(pa_usec_t when)
    {
        if (closing_)
            pa_context_rttime_restart(context_, closing_, when);
        else
            closing_ = pa_context_rttime_new(context_, when, &Playback::keptLongEnough, this);
    }

    void cancelClosing()
    {
        if (closing_)
            pa_threaded_mainloop_get_api(loop_)->time_free(std::exchange(closing_, nullptr));
    }

    // Gives the stream back, so that the server holds nothing of ours while
    // no sound plays.
    void release()
    {
        cancelClosing();
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(std::exchange(stream_, nullptr));
    }

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    pa_sample_spec sampleFormat_;
    pa_stream* stream_;
    std::vector<unsigned char> samples_;
    std::size_t written_ = 0;
    bool playing_ = false;
    pa_usec_t endsAt_ = 0;
    pa_time_event* closing_ = nullptr;
};

pa_sample_spec sampleFormatOf(const audiomodule::Pcm& sound)
{
    pa_sample_spec sampleFormat{};
    sampleFormat.format = sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    sampleFormat.rate = uint32_t(sound.sampleRate);
    sampleFormat.channels = uint8_t(sound.channels);
    return sampleFormat;
}

// pipewire-pulse takes these from the client's own properties, for our
// streams alone; PulseAudio ignores them.
pa_context* newContext(pa_threaded_mainloop* loop)
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, "pulse.min.req", PipeWireLeastQuantum);
    pa_proplist_sets(properties, "pulse.min.quantum", PipeWireLeastQuantum);
    pa_context* context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Tarv", properties);
    pa_proplist_free(properties);
    return context;
}

class SystemAudioOutput final : public audiomodule::Output {
public:
    SystemAudioOutput();
    ~SystemAudioOutput() override;
    SystemAudioOutput(const SystemAudioOutput&) = delete;
    SystemAudioOutput& operator=(const SystemAudioOutput&) = delete;

    Opened open(const audiomodule::Pcm& sound) noexcept override;
    void start() noexcept override;
    void close() noexcept override;

private:
    bool connected();

    pa_threaded_mainloop* loop_;
    pa_context* context_;
    // The opened sound's stream; only touched with the loop's lock held.
    std::unique_ptr<Playback> playback_;
};

SystemAudioOutput::SystemAudioOutput()
    : loop_(pa_threaded_mainloop_new()), context_(newContext(loop_))
{
    // Connecting takes some 10 to 25 ms: it begins now, and the first sound
    // request waits only for what is left of it.
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { wakeWaiter(static_cast<pa_threaded_mainloop*>(loop)); }, loop_);
    pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr);
    pa_threaded_mainloop_start(loop_);
}

SystemAudioOutput::~SystemAudioOutput()
{
    {
        LoopLock lock(loop_);
        playback_.reset();
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
    }
    pa_threaded_mainloop_stop(loop_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

// Waits until the connection is made or has failed; the lock is held.
bool SystemAudioOutput::connected()
{
    // Still unconnected after the constructor: the connect call itself failed.
    pa_context_state_t state;
    while ((state = pa_context_get_state(context_)) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(loop_);
    }
    return true;
}

Opened SystemAudioOutput::open(const audiomodule::Pcm& sound) noexcept
{
    LoopLock lock(loop_);
    if (!connected())
        return Opened::NoDevice;
    const pa_sample_spec sampleFormat = sampleFormatOf(sound);
    if (!pa_sample_spec_valid(&sampleFormat))
        return Opened::Refused;
    try {
        if (!playback_ || !playback_->takes(sampleFormat)) {
            playback_ = std::make_unique<Playback>(loop_, context_, sampleFormat);
            if (!playback_->connect()) {
                playback_.reset();
                return connected() ? Opened::Refused : Opened::NoDevice;
            }
        }
        playback_->load(sound.samples, sound.bytes);
    } catch (const std::bad_alloc&) {
        playback_.reset();
        return Opened::Refused;
    }
    return Opened::Ready;
}

void SystemAudioOutput::start() noexcept
{
    LoopLock lock(loop_);
    if (playback_)
        playback_->play();
}

void SystemAudioOutput::close() noexcept
{
    LoopLock lock(loop_);
    if (playback_)
        playback_->stop();
}

} // namespace
} // namespace tarv

extern "C" __attribute__((visibility("default"))) tarv::audiomodule::Output* tarv_newSystemAudioOutput() noexcept
{
    try {
        return new tarv::SystemAudioOutput;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
