// Helper of the end-to-end sound test.
//   sound_play_probe play DIRECTORY KIND [STAY_MS]
//                                           plays that kind through the real
//                                           output, from DIRECTORY, to its end,
//                                           and keeps the output STAY_MS more
//   sound_play_probe tone DIRECTORY MS      writes a 1 kHz tone of MS ms as
//                                           DIRECTORY/Select.wav and plays it
//   sound_play_probe loud RECORDING.raw     succeeds when the recording (16-bit
//                                           mono) holds more than silence
#include <QCoreApplication>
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
#include "game/error.h"
#include "ui/sound/sounds.h"
#include "ui/sound/wavsound.h"

namespace {

const char* const FileOfKind[] = {"Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav"};

int play(int argc, char** argv, const QString& dir, unsigned kind, int stayMillis = 0)
{
    QCoreApplication app(argc, argv);
    QDir::setCurrent(dir);
    const tarv::WavSound sound = tarv::loadWav(FileOfKind[kind - 1]);
    const int millis = int(1000 * sound.frameCount() / sound.sampleRate);
    {
        tarv::Sounds sounds([] { return true; });
        try {
            sounds.Krach(kind, true);
        } catch (const tarv::Error& e) {
            std::fprintf(stderr, "sound request failed: %s\n", e.what());
            return 1;
        }
        // Past the sound's end, with time for the server to play out its tail.
        QTimer::singleShot(millis + 700 + stayMillis, &app, &QCoreApplication::quit);
        app.exec();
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

int loud(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray raw = f.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype count = raw.size() / 2;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
    std::printf("recorded %lld samples, peak %d (%.1f dBFS)\n", static_cast<long long>(count), peak,
                20 * std::log10(std::max(peak, 1) / 32768.0));
    return peak > 1000 ? 0 : 1;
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
    if (mode == "loud" && argc == 3)
        return loud(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: %s play DIRECTORY KIND [STAY_MS] | tone DIRECTORY MS | loud RECORDING.raw\n",
                 argv[0]);
    return 2;
}
