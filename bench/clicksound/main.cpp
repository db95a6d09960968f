// Time from a mouse click to its sound: clicks a window through XTest while
// recording the default sink's monitor, and finds each click's sound in the
// recording. Checks the recorded sound against the WAV file resampled to the
// server's rate, so that a gap, a repeat or a crackle shows. Prints one line:
//   clicks=20 median_ms=31.2 p95_ms=38.0 min_ms=25.1 max_ms=39.4 faulty=0
// and a line per click on standard error.
//
//   tarv_clicksound [--clicks N] [--put-down] [--monitor SOURCE] [--keep REC.wav] WINDOW X Y SOUND.wav
//
// X and Y are in the window's own coordinates. With --put-down a second,
// unmeasured click follows each measured one at the same place (a game piece
// picked up is put down again). Exits 1 when it cannot measure, 2 on wrong use.
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "assets/media/wavwriter.h"
#include "bench/clicksound/expectedsound.h"
#include "bench/clicksound/monitorrecorder.h"
#include "bench/clicksound/soundmatch.h"
#include "bench/clicksound/xtestclicker.h"
#include "ui/sound/wavsound.h"

namespace {

using namespace tarv::bench;

constexpr int HoldMs = 40;
// Enough for the sound to be heard whole before the next click cuts it off.
constexpr int AfterClickMs = 500;
constexpr int AfterPutDownMs = 450;
// Spreads the clicks over the sink's render steps.
constexpr int JitterMs = 30;
// 128 frames at 44.1 or 48 kHz: about 3 ms.
constexpr int FragmentFrames = 128;

struct Options {
    int clicks = 20;
    bool putDown = false;
    std::string monitor = "@DEFAULT_MONITOR@";
    std::string keep;
    Window window = None;
    int x = 0;
    int y = 0;
    std::string sound;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: tarv_clicksound [--clicks N] [--put-down] [--monitor SOURCE] [--keep REC.wav] "
                         "WINDOW X Y SOUND.wav\n");
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--clicks" && hasValue)
            o.clicks = std::atoi(argv[++i]);
        else if (a == "--put-down")
            o.putDown = true;
        else if (a == "--monitor" && hasValue)
            o.monitor = argv[++i];
        else if (a == "--keep" && hasValue)
            o.keep = argv[++i];
        else if (a.rfind("--", 0) == 0)
            usage();
        else
            positional.push_back(a);
    }
    if (positional.size() != 4 || o.clicks < 1)
        usage();
    o.window = Window(std::strtoul(positional[0].c_str(), nullptr, 0));
    o.x = std::atoi(positional[1].c_str());
    o.y = std::atoi(positional[2].c_str());
    o.sound = positional[3];
    return o;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void keepRecording(const std::string& path, const std::vector<std::int16_t>& samples, int rate)
{
    QFile file(QString::fromStdString(path));
    const QByteArray pcm(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
    if (!file.open(QIODevice::WriteOnly) || file.write(tarv::media::wavFile(rate, 1, 16, pcm)) < 0)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rank = std::size_t(std::ceil(p * double(v.size())));
    return v[std::max<std::size_t>(rank, 1) - 1];
}

int run(const Options& o)
{
    const tarv::WavSound wav = tarv::loadWav(QString::fromStdString(o.sound));
    const ExpectedSound expected = expectedSound(wav);
    XTestClicker clicker(o.window, o.x, o.y);
    MonitorRecorder recorder(o.monitor, FragmentFrames);
    if (!recorder.waitUntilFlowing(5000)) {
        std::fprintf(stderr, "the monitor delivers nothing\n");
        return 1;
    }
    sleepMs(300);

    // Each measured click is looked for up to the click after it.
    std::vector<std::int64_t> clicks, nextClicks;
    unsigned jitter = 1;
    for (int i = 0; i < o.clicks; ++i) {
        jitter = jitter * 1103515245u + 12345u;
        sleepMs(int(jitter >> 16) % (JitterMs + 1));
        clicks.push_back(clicker.click(HoldMs));
        sleepMs(AfterClickMs);
        nextClicks.push_back(monotonicNs());
        if (o.putDown) {
            clicker.click(HoldMs);
            sleepMs(AfterPutDownMs);
        }
    }
    sleepMs(200);
    recorder.stop();
    if (!o.keep.empty())
        keepRecording(o.keep, recorder.samples(), recorder.sampleRate());

    std::vector<double> ms;
    int faulty = 0;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        const ClickSound c = matchClick({recorder.samples(), recorder.sampleRate()}, expected,
                                        recorder.framesBefore(clicks[i]), recorder.framesBefore(nextClicks[i]));
        std::string line = "click " + std::to_string(i + 1) + ":";
        if (c.heardAt) {
            // When the monitor handed the sound over: the server's mixing
            // step and the delivery to this program are in every figure alike.
            const double delay = double(recorder.arrivalOf(*c.heardAt) - clicks[i]) / 1e6;
            ms.push_back(delay);
            char figures[120];
            std::snprintf(figures, sizeof figures, " %.1f ms, correlation %.4f, largest deviation %d", delay,
                          c.correlation, c.maxDeviation);
            line += figures;
        }
        if (!c.fault.empty()) {
            ++faulty;
            line += " FAULT: " + c.fault;
        }
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (ms.empty()) {
        std::printf("clicks=%d median_ms=nan p95_ms=nan min_ms=nan max_ms=nan faulty=%d\n", o.clicks, faulty);
        return 0;
    }
    std::printf("clicks=%d median_ms=%.2f p95_ms=%.2f min_ms=%.2f max_ms=%.2f faulty=%d\n", o.clicks,
                percentile(ms, 0.5), percentile(ms, 0.95), *std::min_element(ms.begin(), ms.end()),
                *std::max_element(ms.begin(), ms.end()), faulty);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarv_clicksound: %s\n", e.what());
        return 1;
    }
}
