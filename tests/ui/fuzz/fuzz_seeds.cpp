// Writes the seeds of the fuzz targets into DIRECTORY/wav, /avi and
// /highscore: the game's own sounds, its clips made small, the hand-made
// clips of the tests and a few highscore files. Small seeds keep a fuzz run
// at thousands of executions a second.
#include <QDir>
#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/media/aviwriter.h"
#include "assets/media/clipscenes.h"
#include "assets/media/soundeffects.h"
#include "assets/media/wavwriter.h"
#include "handmadeclips.h"
#include "highscore/highscoreentry.h"

namespace {

constexpr int SmallClipSide = 8;
constexpr int SmallClipFrames = 2;

bool writeFile(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    // QFile buffers its writes, so a full disk may only show at flush(); all three steps must
    // succeed before the seed counts as written.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    return false;
}

// Lays the encoded records end to end in the given order, with no header or separator; an empty
// list gives an empty file.
QByteArray highscoreFile(const std::vector<tarv::THighscoreEntry>& entries)
{
    QByteArray bytes;
    for (const tarv::THighscoreEntry& entry : entries) {
        const tarv::HighscoreRecord record = tarv::encodeRecord(entry);
        bytes.append(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tarv::media;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // The directories must exist before the first writeFile(), because opening a QFile does not
    // create them. mkpath() also makes DIRECTORY itself and accepts one that is already there.
    for (const char* kind : {"wav", "avi", "highscore"})
        dir.mkpath(QString::fromLatin1(kind));
    const QDir wav(dir.filePath(QStringLiteral("wav")));
    const QDir avi(dir.filePath(QStringLiteral("avi")));
    const QDir highscore(dir.filePath(QStringLiteral("highscore")));

    bool ok = true;
    // writeFile() stands left of && so that it still runs after an earlier failure: one bad file
    // does not keep the remaining seeds from being written.
    for (const SoundFile& s : soundEffects())
        ok = writeFile(wav, s.name, wavFile(SoundRate, 1, 16, s.samples)) && ok;
    // Two stereo frames of one byte per channel: silence (0x80) on both sides, then the lowest and
    // the highest sample. The explicit length 4 is needed because the literal contains a zero
    // byte.
    ok = writeFile(wav, QStringLiteral("stereo8.wav"), wavFile(8000, 2, 8, QByteArray("\x80\x80\x00\xff", 4))) && ok;

    for (const ClipFile& c : clipFiles())
        ok = writeFile(avi, c.name, clipAvi(c.clip, SmallClipSide, SmallClipFrames)) && ok;
    ok = writeFile(avi, QStringLiteral("indexed8.avi"), aviFile(tarv::test::indexed8Clip().video)) && ok;
    ok = writeFile(avi, QStringLiteral("rle8.avi"), aviFile(tarv::test::rle8Clip().video)) && ok;
    ok = writeFile(avi, QStringLiteral("topdown24.avi"), aviFile(tarv::test::topDown24Clip().video)) && ok;

    const std::vector<tarv::THighscoreEntry> defaults(5, tarv::THighscoreEntry{"leer", 0});
    ok = writeFile(highscore, QStringLiteral("default.arv"), highscoreFile(defaults)) && ok;
    // Names at the edges: Windows-1252 bytes above 0x7F (\xfc is u umlaut, \x80 the euro sign),
    // 255 characters, and an empty one; the last score is negative.
    ok = writeFile(highscore, QStringLiteral("played.arv"),
                   highscoreFile({{"Ein Genie", 4210}, {"J\xfcrgen \x80", 980}, {std::string(255, 'x'), 40},
                                  {"", 1}, {"leer", -7}}))
        && ok;
    ok = writeFile(highscore, QStringLiteral("two_records.arv"), highscoreFile({{"A", 2}, {"B", 1}})) && ok;
    // left(200) keeps at most the first 200 bytes of the one record, so a longer record arrives
    // incomplete.
    ok = writeFile(highscore, QStringLiteral("short.arv"), highscoreFile({{"kurz", 3}}).left(200)) && ok;
    return ok ? 0 : 1;
}
