// The yardstick on Windows for the time from a click to its sound: a bare Qt
// window that plays one WAV file through WASAPI whenever it is clicked, as a
// careful program without a game would. Before the window shows, the file is
// read, converted to the engine's mix format and a shared-mode stream made on
// the default device, event-driven at the engine's default period; it runs
// fed with silence. A click (on release, like a game cell) drops what the
// stream holds and starts it again on the sound's first frame. With --waveout
// it plays through the older waveOut instead, the sound in one prepared
// block, reset and written again on each click.
//
//   tarv_clicksound_reference [--waveout] SOUND.wav
//
// Prints the engine's periods and the buffer WASAPI granted on standard error.
#include <windows.h>

#include <audioclient.h>
#include <mmdeviceapi.h>
#include <mmsystem.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "ui/sound/enginebuffer_windows.h"
#include "ui/sound/pcmconversion.h"
#include "ui/sound/wavsound.h"

namespace {

[[noreturn]] void fail(const char* what, HRESULT result)
{
    std::fprintf(stderr, "tarv_clicksound_reference: %s failed: 0x%08lx\n", what, static_cast<unsigned long>(result));
    std::exit(1);
}

void check(HRESULT result, const char* what)
{
    if (FAILED(result))
        fail(what, result);
}

tarv::DeviceFormat deviceFormatOf(const WAVEFORMATEX& mix)
{
    // Shared mode mixes in 32-bit float on every system we know of.
    if (mix.wBitsPerSample != 32 || mix.nBlockAlign != 4 * mix.nChannels)
        fail("a float mix format", E_FAIL);
    return {int(mix.nSamplesPerSec), mix.nChannels, tarv::DeviceFormat::Sample::Float32};
}

class Player {
public:
    virtual ~Player() = default;
    virtual void play() = 0;
};

// The stream and its feeding thread, all of WASAPI on that thread.
class WasapiPlayer final : public Player {
public:
    explicit WasapiPlayer(const tarv::WavSound& sound)
        : wav_(sound), clicked_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
          ready_(CreateEventW(nullptr, FALSE, FALSE, nullptr)), thread_([this] { run(); })
    {
        // The stream is made before the window shows.
        WaitForSingleObject(ready_, INFINITE);
    }
    ~WasapiPlayer() override
    {
        quit_ = true;
        SetEvent(clicked_);
        thread_.join();
    }

    void play() override { SetEvent(clicked_); }

private:
    void run()
    {
        check(CoInitializeEx(nullptr, COINIT_MULTITHREADED), "CoInitializeEx");
        IMMDeviceEnumerator* devices = nullptr;
        IMMDevice* device = nullptr;
        check(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                               reinterpret_cast<void**>(&devices)),
              "MMDeviceEnumerator");
        check(devices->GetDefaultAudioEndpoint(eRender, eConsole, &device), "GetDefaultAudioEndpoint");
        check(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, reinterpret_cast<void**>(&client_)),
              "Activate");
        WAVEFORMATEX* mix = nullptr;
        check(client_->GetMixFormat(&mix), "GetMixFormat");
        tellPeriods(*device, *mix);
        check(client_->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, 0, 0, mix, nullptr),
              "Initialize");
        format_ = deviceFormatOf(*mix);
        CoTaskMemFree(mix);
        const tarv::audiomodule::Pcm pcm{wav_.sampleRate, wav_.channels, wav_.bitsPerSample,
                                         reinterpret_cast<const unsigned char*>(wav_.samples.constData()),
                                         std::size_t(wav_.samples.size())};
        sound_ = tarv::toDeviceFormat(pcm, format_);
        written_ = sound_.size();
        HANDLE bufferReady = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        check(client_->SetEventHandle(bufferReady), "SetEventHandle");
        check(client_->GetBufferSize(&bufferFrames_), "GetBufferSize");
        std::fprintf(stderr, "buffer granted: %u frames at %d Hz\n", bufferFrames_, format_.sampleRate);
        check(client_->GetService(__uuidof(IAudioRenderClient), reinterpret_cast<void**>(&render_)), "GetService");
        feed();
        check(client_->Start(), "Start");
        SetEvent(ready_);
        HANDLE events[2] = {clicked_, bufferReady};
        while (!quit_) {
            if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
                client_->Stop();
                client_->Reset();
                written_ = 0;
                feed();
                client_->Start();
            } else {
                feed();
            }
        }
        client_->Stop();
        render_->Release();
        client_->Release();
        device->Release();
        devices->Release();
        CoUninitialize();
    }

    void tellPeriods(IMMDevice& device, const WAVEFORMATEX& mix)
    {
        REFERENCE_TIME defaultPeriod = 0, leastPeriod = 0;
        check(client_->GetDevicePeriod(&defaultPeriod, &leastPeriod), "GetDevicePeriod");
        std::fprintf(stderr, "IAudioClient periods: default %.2f ms, least %.2f ms; mix format %lu Hz, %u channels\n",
                     double(defaultPeriod) / 1e4, double(leastPeriod) / 1e4, mix.nSamplesPerSec, mix.nChannels);
        IAudioClient3* client3 = nullptr;
        if (FAILED(device.Activate(__uuidof(IAudioClient3), CLSCTX_ALL, nullptr, reinterpret_cast<void**>(&client3)))) {
            std::fprintf(stderr, "IAudioClient3: none\n");
            return;
        }
        UINT32 defaultFrames = 0, fundamental = 0, least = 0, most = 0;
        const HRESULT asked = client3->GetSharedModeEnginePeriod(&mix, &defaultFrames, &fundamental, &least, &most);
        if (FAILED(asked)) {
            std::fprintf(stderr, "IAudioClient3 engine periods: 0x%08lx\n", static_cast<unsigned long>(asked));
            client3->Release();
            return;
        }
        std::fprintf(stderr, "IAudioClient3 engine periods (frames): default %u, fundamental %u, least %u, most %u\n",
                     defaultFrames, fundamental, least, most);
        // What the game's output is granted on the same engine, on a client
        // of its own that plays nothing.
        const HRESULT made = client3->InitializeSharedAudioStream(AUDCLNT_STREAMFLAGS_EVENTCALLBACK,
                                                                  std::max(least, fundamental), &mix, nullptr);
        WAVEFORMATEX* current = nullptr;
        UINT32 period = 0, buffer = 0;
        if (SUCCEEDED(made) && SUCCEEDED(client3->GetCurrentSharedModeEnginePeriod(&current, &period)) &&
            SUCCEEDED(client3->GetBufferSize(&buffer)))
            std::fprintf(stderr, "IAudioClient3 stream at the least period: period %u frames, buffer %u frames\n",
                         period, buffer);
        else
            std::fprintf(stderr, "IAudioClient3 stream at the least period: 0x%08lx\n", static_cast<unsigned long>(made));
        CoTaskMemFree(current);
        client3->Release();
    }

    void feed()
    {
        written_ += tarv::fillEngineBuffer(*client_, *render_, bufferFrames_, format_.frameBytes(),
                                           sound_.data() + written_, sound_.size() - written_);
    }

    const tarv::WavSound& wav_;
    HANDLE clicked_;
    HANDLE ready_;
    std::atomic<bool> quit_{false};
    IAudioClient* client_ = nullptr;
    IAudioRenderClient* render_ = nullptr;
    UINT32 bufferFrames_ = 0;
    tarv::DeviceFormat format_;
    std::vector<unsigned char> sound_;
    std::size_t written_ = 0;
    std::thread thread_;
};

// The sound in the device's own format is waveOut's business.
class WaveOutPlayer final : public Player {
public:
    explicit WaveOutPlayer(const tarv::WavSound& sound) : samples_(sound.samples)
    {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = WORD(sound.channels);
        format.nSamplesPerSec = DWORD(sound.sampleRate);
        format.wBitsPerSample = WORD(sound.bitsPerSample);
        format.nBlockAlign = WORD(sound.channels * sound.bitsPerSample / 8);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        if (const MMRESULT opened = waveOutOpen(&device_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL))
            fail("waveOutOpen", HRESULT(opened));
        block_.lpData = samples_.data();
        block_.dwBufferLength = DWORD(samples_.size());
        if (const MMRESULT prepared = waveOutPrepareHeader(device_, &block_, sizeof block_))
            fail("waveOutPrepareHeader", HRESULT(prepared));
    }
    ~WaveOutPlayer() override
    {
        waveOutReset(device_);
        waveOutUnprepareHeader(device_, &block_, sizeof block_);
        waveOutClose(device_);
    }

    void play() override
    {
        waveOutReset(device_);
        waveOutWrite(device_, &block_, sizeof block_);
    }

private:
    QByteArray samples_;
    HWAVEOUT device_ = nullptr;
    WAVEHDR block_{};
};

class ClickWindow : public QWidget {
public:
    explicit ClickWindow(Player& player) : player_(player)
    {
        setWindowTitle(QStringLiteral("Tarv Click Reference"));
        resize(640, 480);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { player_.play(); }

private:
    Player& player_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool waveOut = args.removeAll(QStringLiteral("--waveout")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tarv_clicksound_reference [--waveout] SOUND.wav\n");
        return 2;
    }
    try {
        const tarv::WavSound sound = tarv::loadWav(args[1]);
        std::unique_ptr<Player> player;
        if (waveOut)
            player = std::make_unique<WaveOutPlayer>(sound);
        else
            player = std::make_unique<WasapiPlayer>(sound);
        ClickWindow window(*player);
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args[1]), e.what());
        return 1;
    }
}
