// Helper of the end-to-end sound test.
//   sound_play_probe play DIRECTORY KIND [STAY_MS]
//                                            the main window plays that kind
//                                            through the real output, from
//                                            DIRECTORY, to its end, and keeps
//                                            the output STAY_MS more; fails when
//                                            an error waits to be shown or the
//                                            sound switch went off
//   sound_play_probe tone DIRECTORY MS       writes a 1 kHz tone of MS ms as
//                                            DIRECTORY/Select.wav and plays it
//   sound_play_probe whole RECORDING.raw RATE SOUND.wav
//                                            succeeds when the recording (16-bit
//                                            mono at RATE) holds the sound whole
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "assets/media/wavwriter.h"
#include "bench/clicksound/expectedsound.h"
#include "bench/clicksound/soundmatch.h"
#include "game/error.h"
#include "ui/Tarvmain.h"
#include "ui/sound/wavsound.h"
#include "widgets/deferrederrors.h"

namespace {

const char* const FileOfKind[] = {"Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav"};

// What the player would have been shown.
bool toldNothing()
{
    bool none = true;
    while (const std::optional<std::string> text = tarv::deferredErrors::takeOldest()) {
        std::fprintf(stderr, "error box: %s\n", text->c_str());
        none = false;
    }
    return none;
}

int play(int argc, char** argv, const QString& dir, unsigned kind, int stayMillis = 0)
{
    QApplication app(argc, argv);
    QDir::setCurrent(dir);
    const tarv::WavSound sound = tarv::loadWav(FileOfKind[kind - 1]);
    const int millis = int(1000 * sound.frameCount() / sound.sampleRate);
    {
        tarv::TForm1 form;
        form.Krach(kind, true);
        // Past the sound's end, with time for the server to play out its tail.
        QTimer::singleShot(millis + 700 + stayMillis, &app, &QCoreApplication::quit);
        app.exec();
        if (!toldNothing())
            return 1;
        if (!form.Soundeffekte1->isChecked()) {
            std::fprintf(stderr, "the sound switch went off\n");
            return 1;
        }
    }
    std::printf("played %s (%d ms)\n", FileOfKind[kind - 1], millis);
    return 0;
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

int whole(const QString& path, int rate, const QString& soundFile)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray raw = f.readAll();
    std::vector<std::int16_t> samples(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    const tarv::bench::ExpectedSound expected = tarv::bench::expectedSound(tarv::loadWav(soundFile));
    // The recording starts in silence, before the sound was asked for.
    const tarv::bench::Recording recording{samples, rate};
    const tarv::bench::ClickSound c =
        tarv::bench::matchClick(recording, expected, rate / 100, std::int64_t(samples.size()));
    std::printf("recorded %zu samples at %d Hz: correlation %.4f, largest deviation %d%s%s\n", samples.size(), rate,
                c.correlation, c.maxDeviation, c.fault.empty() ? "" : ", FAULT: ", c.fault.c_str());
    return c.fault.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play" && (argc == 4 || argc == 5) && std::stoul(argv[3]) >= 1 && std::stoul(argv[3]) <= 6)
        return play(argc, argv, QString::fromLocal8Bit(argv[2]), unsigned(std::stoul(argv[3])),
                    argc == 5 ? std::stoi(argv[4]) : 0);
    if (mode == "tone" && argc == 4 && std::stoi(argv[3]) > 0)
        return tone(argc, argv, QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]));
    if (mode == "whole" && argc == 5 && std::stoi(argv[3]) > 0)
        return whole(QString::fromLocal8Bit(argv[2]), std::stoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    std::fprintf(stderr, "usage: %s play DIRECTORY KIND [STAY_MS] | tone DIRECTORY MS | whole RECORDING.raw RATE SOUND.wav\n",
                 argv[0]);
    return 2;
}
