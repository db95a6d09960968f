// Helper of the end-to-end sound test.
//   sound_play_probe play DIRECTORY KIND [STAY_MS]
//                                            the main window plays that kind
//                                            through the real output, from
//                                            DIRECTORY, to its end, and keeps
//                                            the output STAY_MS more; fails when
//                                            an error waits to be shown or the
//                                            sound switch went off
//   sound_play_probe then DIRECTORY KIND AFTER_MS KIND start|open
//                                            plays the first kind, and after
//                                            AFTER_MS starts the second or only
//                                            opens it, which silences the first
//   sound_play_probe tone DIRECTORY MS       writes a 1 kHz tone of MS ms as
//                                            DIRECTORY/Select.wav and plays it
//   sound_play_probe whole RECORDING.raw RATE SOUND.wav
//                                            succeeds when the recording (16-bit
//                                            mono at RATE) holds the sound whole
//   sound_play_probe span RECORDING.raw RATE MIN_MS MAX_MS
//                                            succeeds when the recording's sound
//                                            lasts from MIN_MS to MAX_MS
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "assets/media/wavwriter.h"
#include "bench/clicksound/expectedsound.h"
#include "bench/clicksound/soundmatch.h"
#include "game/error.h"
#include "ui/Tarvmain.h"
#include "ui/sound/wavsound.h"
#include "widgets/deferrederrors.h"

namespace {

const char* const FileOfKind[] = {"Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav"};

// 1 to 6, or 0 for anything else.
unsigned kindOf(const char* text)
{
    const std::string s(text);
    return s.size() == 1 && s[0] >= '1' && s[0] <= '6' ? unsigned(s[0] - '0') : 0;
}

// What the player would have been shown.
bool toldNothing()
{
    bool none = true;
    while (const std::optional<tarv::deferredErrors::Deferred> deferred = tarv::deferredErrors::takeOldest()) {
        std::fprintf(stderr, "box: %s\n", deferred->text.c_str());
        none = false;
    }
    return none;
}

// One sound request of the main window, this long after the start.
struct Request {
    unsigned kind;
    bool start;
    int atMillis;
};

int millisOf(unsigned kind)
{
    const tarv::WavSound sound = tarv::loadWav(FileOfKind[kind - 1]);
    return int(1000 * sound.frameCount() / sound.sampleRate);
}

// Runs the main window through the requests, until the last sound has ended
// and STAY_MS more have passed; fails when an error waits to be shown or the
// sound switch went off.
int request(int argc, char** argv, const QString& dir, const std::vector<Request>& requests, int stayMillis)
{
    QApplication app(argc, argv);
    QDir::setCurrent(dir);
    std::vector<int> millis;
    int endMillis = 0;
    for (const Request& r : requests) {
        millis.push_back(millisOf(r.kind));
        endMillis = std::max(endMillis, r.atMillis + millis.back());
    }
    {
        tarv::TForm1 form;
        for (const Request& r : requests)
            QTimer::singleShot(r.atMillis, &form, [&form, r] { form.Krach(r.kind, r.start); });
        // Past the sound's end, with time for the server to play out its tail.
        QTimer::singleShot(endMillis + 700 + stayMillis, &app, &QCoreApplication::quit);
        app.exec();
        if (!toldNothing())
            return 1;
        if (!form.Soundeffekte1->isChecked()) {
            std::fprintf(stderr, "the sound switch went off\n");
            return 1;
        }
    }
    for (std::size_t i = 0; i < requests.size(); ++i)
        std::printf("%s %s (%d ms) at %d ms\n", requests[i].start ? "played" : "opened",
                    FileOfKind[requests[i].kind - 1], millis[i], requests[i].atMillis);
    return 0;
}

int play(int argc, char** argv, const QString& dir, unsigned kind, int stayMillis = 0)
{
    return request(argc, argv, dir, {{kind, true, 0}}, stayMillis);
}

// Half-scale 16-bit mono at 44.1 kHz.
int tone(int argc, char** argv, const QString& dir, int millis)
{
    QByteArray samples;
    const int frames = 44100 * millis / 1000;
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(16384 * std::sin(2 * std::numbers::pi * 1000 * i / 44100.0));
        samples.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF));
    }
    QFile f(QDir(dir).filePath(FileOfKind[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(tarv::media::wavFile(44100, 1, 16, samples)) < 0)
        return 1;
    f.close();
    return play(argc, argv, dir, 2);
}

std::optional<std::vector<std::int16_t>> readRecording(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray raw = f.readAll();
    std::vector<std::int16_t> samples(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    return samples;
}

int whole(const QString& path, int rate, const QString& soundFile)
{
    const std::optional<std::vector<std::int16_t>> recorded = readRecording(path);
    if (!recorded)
        return 1;
    const std::vector<std::int16_t>& samples = *recorded;
    const tarv::bench::ExpectedSound expected = tarv::bench::expectedSound(tarv::loadWav(soundFile));
    // The recording starts in silence, before the sound was asked for.
    const tarv::bench::Recording recording{samples, rate};
    const tarv::bench::ClickSound c =
        tarv::bench::matchClick(recording, expected, rate / 100, std::int64_t(samples.size()));
    std::printf("recorded %zu samples at %d Hz: correlation %.4f, largest deviation %d%s%s\n", samples.size(), rate,
                c.correlation, c.maxDeviation, c.fault.empty() ? "" : ", FAULT: ", c.fault.c_str());
    return c.fault.empty() ? 0 : 1;
}

// The recording's sound, from its first to its last audible frame, must last
// from MIN_MS to MAX_MS.
int span(const QString& path, int rate, int minMillis, int maxMillis)
{
    const std::optional<std::vector<std::int16_t>> recorded = readRecording(path);
    if (!recorded)
        return 1;
    const std::vector<std::int16_t>& samples = *recorded;
    const std::optional<tarv::bench::AudibleSpan> heard = tarv::bench::audibleSpan(samples);
    if (!heard) {
        std::fprintf(stderr, "nothing was heard\n");
        return 1;
    }
    const double millis = 1000.0 * double(heard->last + 1 - heard->first) / rate;
    std::printf("heard for %.1f ms (from %d to %d ms)\n", millis, minMillis, maxMillis);
    return millis >= minMillis && millis <= maxMillis ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play" && (argc == 4 || argc == 5) && kindOf(argv[3]) != 0)
        return play(argc, argv, QString::fromLocal8Bit(argv[2]), kindOf(argv[3]),
                    argc == 5 ? std::stoi(argv[4]) : 0);
    if (mode == "then" && argc == 7 && kindOf(argv[3]) != 0 && kindOf(argv[5]) != 0 && std::stoi(argv[4]) >= 0 &&
        (std::string(argv[6]) == "start" || std::string(argv[6]) == "open"))
        return request(argc, argv, QString::fromLocal8Bit(argv[2]),
                       {{kindOf(argv[3]), true, 0}, {kindOf(argv[5]), std::string(argv[6]) == "start", std::stoi(argv[4])}},
                       0);
    if (mode == "span" && argc == 6 && std::stoi(argv[3]) > 0)
        return span(QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]));
    if (mode == "tone" && argc == 4 && std::stoi(argv[3]) > 0)
        return tone(argc, argv, QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]));
    if (mode == "whole" && argc == 5 && std::stoi(argv[3]) > 0)
        return whole(QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    std::fprintf(stderr,
                 "usage: %s play DIRECTORY KIND [STAY_MS] | then DIRECTORY KIND AFTER_MS KIND start|open"
                 " | tone DIRECTORY MS | whole RECORDING.raw RATE SOUND.wav | span RECORDING.raw RATE MIN_MS MAX_MS\n",
                 argv[0]);
    return 2;
}
