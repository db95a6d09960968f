// The system's sound output on Windows: the default render device through
// WASAPI in shared mode, event-driven, at the smallest period the audio engine
// grants. WASAPI is spoken only on a thread of the output's own, in COM's
// multithreaded apartment: the caller's thread (Qt's, single-threaded) hands
// it work and never touches a COM object.
#include <windows.h>

#include <audioclient.h>
#include <avrt.h>
#include <mmdeviceapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "ui/sound/audiomodule.h"
#include "ui/sound/enginebuffer_windows.h"
#include "ui/sound/pcmconversion.h"

namespace tarv {
namespace {

using audiomodule::Opened;
using Clock = std::chrono::steady_clock;

// How long a stream stays after its last sound: a player's clicks come closer
// together than this, and a new stream costs the engine's set-up each time.
constexpr auto KeepStream = std::chrono::seconds(1);

// One reference to a COM object.
template <class T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    T* operator->() const { return object_; }
    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // For the calls that hand out a new reference.
    T** put()
    {
        reset();
        return &object_;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }
    void reset()
    {
        if (object_)
            std::exchange(object_, nullptr)->Release();
    }

private:
    T* object_ = nullptr;
};

// Tells the audio thread that the player chose another default device
// (headphones plugged in, a USB headset): the next sound goes there. Called
// on a thread of the system's.
class DefaultDeviceWatch final : public IMMNotificationClient {
public:
    bool takeChange() { return changed_.exchange(false); }

    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR) override
    {
        if (flow == eRender && role == eConsole)
            changed_ = true;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override { return S_OK; }

    // Owned by the output, which unregisters it before it goes: the counts
    // only satisfy COM.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IMMNotificationClient)) {
            *object = static_cast<IMMNotificationClient*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

private:
    std::atomic<bool> changed_{false};
};

// The format tag that an extensible format's sub-format stands for: the
// sub-formats of the plain tags are the tag in a fixed GUID.
WORD tagOf(const WAVEFORMATEX& format)
{
    if (format.wFormatTag != WAVE_FORMAT_EXTENSIBLE || format.cbSize < 22)
        return format.wFormatTag;
    const GUID& sub = reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(format).SubFormat;
    constexpr unsigned char Tail[8] = {0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71};
    if (sub.Data1 > 0xffff || sub.Data2 != 0 || sub.Data3 != 0x10 || std::memcmp(sub.Data4, Tail, 8) != 0)
        return 0;
    return WORD(sub.Data1);
}

std::optional<DeviceFormat> deviceFormatOf(const WAVEFORMATEX& mix)
{
    const WORD tag = tagOf(mix);
    const bool isFloat = tag == WAVE_FORMAT_IEEE_FLOAT;
    const bool isInteger = tag == WAVE_FORMAT_PCM;
    DeviceFormat format;
    format.sampleRate = int(mix.nSamplesPerSec);
    format.channels = mix.nChannels;
    if (isFloat && mix.wBitsPerSample == 32)
        format.sample = DeviceFormat::Sample::Float32;
    else if (isInteger && mix.wBitsPerSample == 16)
        format.sample = DeviceFormat::Sample::Int16;
    else if (isInteger && mix.wBitsPerSample == 32)
        format.sample = DeviceFormat::Sample::Int32;
    else
        return std::nullopt;
    if (format.channels < 1 || format.sampleRate < 8000 || format.frameBytes() != mix.nBlockAlign)
        return std::nullopt;
    return format;
}

struct MixFormat {
    ~MixFormat() { CoTaskMemFree(format); }
    WAVEFORMATEX* format = nullptr;
};

// One shared-mode stream on one device, kept for the sounds that follow until
// it has been idle for KeepStream. Made, used and dropped on the audio thread.
class Stream {
public:
    ~Stream()
    {
        if (client_)
            client_->Stop();
        if (bufferReady_)
            CloseHandle(bufferReady_);
    }

    // On the default device, or nothing when there is none or it refuses.
    static std::unique_ptr<Stream> open(IMMDeviceEnumerator& devices, Opened& why)
    {
        ComRef<IMMDevice> device;
        if (FAILED(devices.GetDefaultAudioEndpoint(eRender, eConsole, device.put()))) {
            why = Opened::NoDevice;
            return nullptr;
        }
        auto stream = std::make_unique<Stream>();
        why = stream->start(*device.get());
        if (why != Opened::Ready)
            return nullptr;
        return stream;
    }

    HANDLE bufferReady() const { return bufferReady_; }
    const DeviceFormat& format() const { return format_; }

    // False once the device has gone (unplugged, disabled).
    bool usable()
    {
        UINT32 queued = 0;
        return SUCCEEDED(client_->GetCurrentPadding(&queued));
    }

    // Takes this sound in place of whatever still plays.
    void load(std::vector<unsigned char> samples)
    {
        stop();
        samples_ = std::move(samples);
        written_ = 0;
    }

    // Runs from the sound's first frame, in place of the silence queued
    // before it, which is dropped rather than played first.
    void play()
    {
        halt();
        playing_ = true;
        feed();
        client_->Start();
        running_ = true;
        const auto frames = samples_.size() / format_.frameBytes();
        // The margin lets the engine play the last period out before the sound
        // counts as ended.
        endsAt_ = Clock::now() + std::chrono::microseconds(1'000'000 * frames / std::size_t(format_.sampleRate)) +
                  2 * period_;
    }

    // Silences a sound that still plays at once; returns whether one did.
    // The stream stands still, emptied, until the next sound: a sound
    // request closes the last sound first, and so the engine's stop and reset
    // are done while the caller reads the new sound's file.
    bool stop()
    {
        const bool wasPlaying = playing_ && Clock::now() < endsAt_;
        playing_ = false;
        halt();
        return wasPlaying;
    }

    Clock::time_point endsAt() const { return endsAt_; }

    // What the engine asks for: the sound while it lasts, silence otherwise,
    // so that the engine never runs dry while the stream is kept. Nothing
    // while it stands still: the next sound starts on an empty buffer.
    void refill()
    {
        if (running_)
            feed();
    }

private:
    void feed()
    {
        const std::size_t left = playing_ ? samples_.size() - written_ : 0;
        written_ += fillEngineBuffer(*client_.get(), *render_.get(), bufferFrames_, format_.frameBytes(),
                                     samples_.data() + written_, left);
    }

    Opened start(IMMDevice& device)
    {
        MixFormat mix;
        if (!initialise(device, mix))
            return mix.format ? Opened::Refused : Opened::NoDevice;
        const std::optional<DeviceFormat> format = deviceFormatOf(*mix.format);
        bufferReady_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!format || !bufferReady_ || FAILED(client_->SetEventHandle(bufferReady_)) ||
            FAILED(client_->GetBufferSize(&bufferFrames_)) ||
            FAILED(client_->GetService(__uuidof(IAudioRenderClient), render_.putVoid())))
            return Opened::Refused;
        format_ = *format;
        return Opened::Ready;
    }

    // The smallest period the engine offers for its own mix format, through
    // IAudioClient3 where the system has it (Windows 10 and later); otherwise
    // the engine's default period, which IAudioClient cannot go below in
    // shared mode.
    bool initialise(IMMDevice& device, MixFormat& mix)
    {
        ComRef<IAudioClient3> client3;
        if (SUCCEEDED(device.Activate(__uuidof(IAudioClient3), CLSCTX_ALL, nullptr, client3.putVoid())) &&
            SUCCEEDED(client3->GetMixFormat(&mix.format)) && initialiseLeastPeriod(*client3.get(), *mix.format))
            return SUCCEEDED(client3->QueryInterface(__uuidof(IAudioClient), client_.putVoid()));
        // A client whose initialisation failed cannot be initialised again.
        CoTaskMemFree(std::exchange(mix.format, nullptr));
        if (FAILED(device.Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, client_.putVoid())) ||
            FAILED(client_->GetMixFormat(&mix.format)))
            return false;
        REFERENCE_TIME defaultPeriod = 0, leastPeriod = 0;
        if (FAILED(client_->GetDevicePeriod(&defaultPeriod, &leastPeriod)))
            return false;
        period_ = std::chrono::microseconds(defaultPeriod / 10);
        // A buffer duration of 0 asks for the smallest the engine allows.
        return SUCCEEDED(
            client_->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, 0, 0, mix.format, nullptr));
    }

    // Wine offers a least period of 0 frames and a step of 1, and for a
    // period of 1 grants a buffer of 3 frames while its engine takes 441 at
    // each pass: a buffer that cannot hold one pass would play in pieces.
    bool initialiseLeastPeriod(IAudioClient3& client, const WAVEFORMATEX& mix)
    {
        UINT32 defaultFrames = 0, stepFrames = 0, leastFrames = 0, mostFrames = 0;
        if (FAILED(client.GetSharedModeEnginePeriod(&mix, &defaultFrames, &stepFrames, &leastFrames, &mostFrames)))
            return false;
        const UINT32 period = std::max(leastFrames, stepFrames);
        if (period == 0 || FAILED(client.InitializeSharedAudioStream(AUDCLNT_STREAMFLAGS_EVENTCALLBACK, period, &mix,
                                                                     nullptr)))
            return false;
        MixFormat engineFormat;
        UINT32 enginePeriod = 0, buffer = 0;
        if (FAILED(client.GetCurrentSharedModeEnginePeriod(&engineFormat.format, &enginePeriod)) ||
            FAILED(client.GetBufferSize(&buffer)) || buffer < enginePeriod)
            return false;
        period_ = std::chrono::microseconds(1'000'000ll * enginePeriod / mix.nSamplesPerSec);
        return true;
    }

    // What the engine still holds goes with the reset.
    void halt()
    {
        if (!running_)
            return;
        client_->Stop();
        client_->Reset();
        running_ = false;
    }

    ComRef<IAudioClient> client_;
    ComRef<IAudioRenderClient> render_;
    HANDLE bufferReady_ = nullptr;
    UINT32 bufferFrames_ = 0;
    std::chrono::microseconds period_{10'000};
    DeviceFormat format_;
    std::vector<unsigned char> samples_;
    std::size_t written_ = 0;
    bool playing_ = false;
    bool running_ = false;
    Clock::time_point endsAt_;
};

// The output's thread: the COM apartment, the device list and the stream
// live on it; everything else only queues work for it.
class AudioThread {
public:
    AudioThread()
        : wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)), answered_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          thread_([this] { run(); })
    {
    }
    ~AudioThread()
    {
        post([this] { quit_ = true; });
        thread_.join();
        CloseHandle(answered_);
        CloseHandle(wake_);
    }
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    void post(std::function<void()> work)
    {
        {
            std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        SetEvent(wake_);
    }

    // Runs on the thread, after all that was posted before. The answer comes
    // back through an event of the system's: under Wine a future's came some
    // 0.2 ms later, and the sound with it.
    Opened open(std::vector<unsigned char> pcm, audiomodule::Pcm sound)
    {
        Opened result = Opened::Refused;
        post([&] {
            try {
                result = openOnThread(pcm, sound);
            } catch (...) {
                result = Opened::Refused;
            }
            SetEvent(answered_);
        });
        WaitForSingleObject(answered_, INFINITE);
        return result;
    }
    void start() { post([this] { startOnThread(); }); }
    void close() { post([this] { closeOnThread(); }); }

private:
    void run()
    {
        const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        // The engine wakes us every few milliseconds while a stream runs: a
        // late answer is a gap in the sound.
        DWORD task = 0;
        HANDLE priority = AvSetMmThreadCharacteristicsW(L"Pro Audio", &task);
        if (com && SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                              __uuidof(IMMDeviceEnumerator), devices_.putVoid())))
            devices_->RegisterEndpointNotificationCallback(&watch_);
        while (!quit_) {
            HANDLE events[2] = {wake_, stream_ ? stream_->bufferReady() : nullptr};
            const DWORD woken = WaitForMultipleObjects(stream_ ? 2 : 1, events, FALSE, millisecondsToRelease());
            if (woken == WAIT_OBJECT_0)
                runPosted();
            else if (woken == WAIT_OBJECT_0 + 1)
                stream_->refill();
            if (stream_ && releaseAt_ && Clock::now() >= *releaseAt_)
                release();
        }
        release();
        if (devices_)
            devices_->UnregisterEndpointNotificationCallback(&watch_);
        devices_.reset();
        if (priority)
            AvRevertMmThreadCharacteristics(priority);
        if (com)
            CoUninitialize();
    }

    void runPosted()
    {
        std::deque<std::function<void()>> work;
        {
            std::lock_guard lock(mutex_);
            work.swap(work_);
        }
        for (auto& w : work) {
            try {
                w();
            } catch (...) {
                // Out of memory: that one request is lost, not the thread.
            }
        }
    }

    DWORD millisecondsToRelease() const
    {
        if (!stream_ || !releaseAt_)
            return INFINITE;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*releaseAt_ - Clock::now()).count();
        return DWORD(std::max<long long>(left, 0));
    }

    Opened openOnThread(const std::vector<unsigned char>& pcm, audiomodule::Pcm sound)
    {
        if (!devices_)
            return Opened::NoDevice;
        if (watch_.takeChange() || (stream_ && !stream_->usable()))
            release();
        if (!stream_) {
            Opened why = Opened::Ready;
            stream_ = Stream::open(*devices_.get(), why);
            if (!stream_)
                return why;
        }
        sound.samples = pcm.data();
        stream_->load(toDeviceFormat(sound, stream_->format()));
        releaseAt_.reset();
        return Opened::Ready;
    }

    void startOnThread()
    {
        if (!stream_)
            return;
        stream_->play();
        releaseAt_ = stream_->endsAt() + KeepStream;
    }

    // A sound that has ended keeps the stream for its time.
    void closeOnThread()
    {
        if (stream_ && (stream_->stop() || !releaseAt_))
            releaseAt_ = Clock::now() + KeepStream;
    }

    // The engine holds nothing of ours while no sound plays.
    void release()
    {
        stream_.reset();
        releaseAt_.reset();
    }

    HANDLE wake_;
    HANDLE answered_;
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
    bool quit_ = false;
    ComRef<IMMDeviceEnumerator> devices_;
    DefaultDeviceWatch watch_;
    std::unique_ptr<Stream> stream_;
    std::optional<Clock::time_point> releaseAt_;
    // Last, so that it starts once everything above is made.
    std::thread thread_;
};

class SystemAudioOutput final : public audiomodule::Output {
public:
    Opened open(const audiomodule::Pcm& sound) noexcept override
    {
        try {
            return thread_.open(std::vector<unsigned char>(sound.samples, sound.samples + sound.bytes), sound);
        } catch (...) {
            return Opened::Refused;
        }
    }
    void start() noexcept override { tryTo([this] { thread_.start(); }); }
    void close() noexcept override { tryTo([this] { thread_.close(); }); }

private:
    template <class F>
    static void tryTo(F f) noexcept
    {
        try {
            f();
        } catch (...) {
            // Out of memory for the queue: the sound is not played.
        }
    }

    AudioThread thread_;
};

} // namespace
} // namespace tarv

extern "C" __declspec(dllexport) tarv::audiomodule::Output* tarv_newSystemAudioOutput() noexcept
{
    try {
        return new tarv::SystemAudioOutput;
    } catch (...) {
        return nullptr;
    }
}
