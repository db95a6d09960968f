/*
 * Tests the reader of WAV files with files built in memory, then with the effects in the data
 * directory. Well-formed files must give back rate, channels, bits and samples unchanged. Every
 * damaged or unsupported form must end in the same NotPlayable message, and a file that cannot be
 * opened in FileUnreadable. The helpers fmtBody and withU32 make the bad input, one by composing a
 * format chunk field by field, the other by overwriting a size in a good file.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "assets/media/riffwriter.h"
#include "assets/media/wavwriter.h"
#include "game/error.h"
#include "tests/support/datafiles.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv::test {
namespace {

using media::wavFile;
namespace out = media::riffout;

// Parses the bytes only for the error they raise and returns its text for comparison.
std::string parseError(const QByteArray& bytes)
{
    return errorOf([&] { parseWav(bytes); });
}

// Builds the 16 byte body of a PCM format chunk, in little-endian order. The bytes per second
// follow from the other fields, 44100 * 4 = 176400 for 16 bit stereo, while blockAlign stays a
// free argument so that a test can make it contradict the channels and bits.
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 blockAlign, quint16 bits)
{
    QByteArray f;
    out::putU16(f, tag);
    out::putU16(f, channels);
    out::putU32(f, rate);
    out::putU32(f, rate * blockAlign);
    out::putU16(f, blockAlign);
    out::putU16(f, bits);
    return f;
}

// Takes the array by value, so the caller's bytes stay as they are. The offset must leave room for
// four bytes, as nothing here checks it.
QByteArray withU32(QByteArray bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

TEST(WavReader, ReadsTheCommonPcmForms)
{
    struct Case {
        int rate, channels, bits;
        qsizetype bytes;
    };
    // Each byte count is a whole number of frames: 400 bytes of 16 bit stereo are 400 / 4 = 100
    // frames.
    const Case cases[] = {
        {8000, 1, 8, 11}, {11025, 2, 8, 22}, {22050, 1, 16, 40}, {44100, 2, 16, 400}, {48000, 2, 16, 8},
    };
    for (const Case& c : cases) {
        QByteArray samples(c.bytes, '\0');
        // A running pattern rather than silence, so dropped or shifted bytes show up in the
        // comparison.
        for (qsizetype i = 0; i < samples.size(); ++i)
            samples[i] = char(i * 7);
        const WavSound s = parseWav(wavFile(c.rate, c.channels, c.bits, samples));
        EXPECT_EQ(s.sampleRate, c.rate);
        EXPECT_EQ(s.channels, c.channels);
        EXPECT_EQ(s.bitsPerSample, c.bits);
        EXPECT_EQ(s.samples, samples);
        EXPECT_EQ(s.frameCount(), c.bytes / (c.channels * c.bits / 8));
    }
}

TEST(WavReader, SkipsOtherChunksAndKeepsWholeFramesOnly)
{
    // A padded odd "LIST" chunk before the format, a data chunk ending in half a frame.
    const QByteArray file = out::riffFile("WAVE", out::chunk("LIST", "INFOabc")
        + out::chunk("fmt ", fmtBody(1, 2, 44100, 4, 16)) + out::chunk("data", "0123456789"));
    // A frame is 4 bytes here, so the ten data bytes hold two frames and the trailing "89" is
    // dropped.
    const WavSound s = parseWav(file);
    EXPECT_EQ(s.samples, QByteArray("01234567"));
}

// Each row spoils one thing in an otherwise valid file. The sizes are overwritten at offset 4 for
// RIFF, 16 for the format chunk and 40 for the data.
TEST(WavReader, DamagedOrForeignFilesAreNotPlayable)
{
    // 44 bytes of headers and 64 of samples make 108. The RIFF size leaves out its own first 8
    // bytes and should be 100, so writing the full 108 claims 8 bytes past the end.
    const QByteArray good = wavFile(22050, 1, 16, QByteArray(64, '\1'));
    // Layout of a plain file: RIFF header 12 bytes, fmt chunk at 12 (body at 20), data at 36.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"no RIFF", QByteArray("RIFX") + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"truncated in the header", good.left(10)},
        {"truncated in the data", good.left(good.size() - 1)},
        {"RIFF size past the end", withU32(good, 4, quint32(good.size()))},
        {"RIFF size too small for its own form", withU32(good, 4, 2)},
        {"fmt size huge", withU32(good, 16, 0xFFFFFFF0)},
        {"data size huge", withU32(good, 40, 0x7FFFFFFF)},
        {"fmt too short", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 8000, 1, 8).left(14))
                                                    + out::chunk("data", "ab"))},
        {"no fmt", out::riffFile("WAVE", out::chunk("data", "abcd"))},
        {"no data", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 8000, 1, 8)))},
        {"empty data", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 8000, 1, 8)) + out::chunk("data", ""))},
        {"compressed", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(2, 1, 8000, 1, 8)) + out::chunk("data", "ab"))},
        {"float", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(3, 1, 8000, 4, 32)) + out::chunk("data", "abcd"))},
        {"three channels", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 3, 8000, 3, 8)) + out::chunk("data", "abc"))},
        {"12 bits", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 8000, 2, 12)) + out::chunk("data", "ab"))},
        {"block align wrong", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 2, 8000, 2, 16)) + out::chunk("data", "abcd"))},
        {"rate zero", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 0, 1, 8)) + out::chunk("data", "ab"))},
        {"rate absurd", out::riffFile("WAVE", out::chunk("fmt ", fmtBody(1, 1, 4000000, 1, 8)) + out::chunk("data", "ab"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseError(c.bytes), soundtext::NotPlayable) << c.what;
}

// A name that does not exist and a directory that bears a file's name must both give the same
// message.
TEST(WavReader, MissingFileAndDirectoryAreUnreadable)
{
    ScratchDir dir{ScratchDir::Current::Enter};
    QDir().mkdir("folder.wav");
    for (const char* name : {"nothing.wav", "folder.wav", ""}) {
        try {
            loadWav(name);
            // Reached only when loadWav returns without throwing, which is itself the failure.
            ADD_FAILURE() << name << " opened";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), soundtext::FileUnreadable) << name;
        }
    }
}

// The generated effects: CD-rate mono, short, audible, silent at both ends so
// that starting and cutting them never clicks.
TEST(GeneratedSounds, AreShortCleanEffects)
{
    for (const char* name : {"Change.wav", "Select.wav", "Turn.wav", "undo.wav", "victory.wav", "hoppla.wav"}) {
        SCOPED_TRACE(name);
        const WavSound s = loadWav(QDir(dataDir()).filePath(name));
        // These are ASSERTs because the loop below reads the samples as 16 bit mono; with any
        // other format a frame would not be one qint16.
        ASSERT_EQ(s.sampleRate, 44100);
        ASSERT_EQ(s.channels, 1);
        ASSERT_EQ(s.bitsPerSample, 16);
        const double seconds = double(s.frameCount()) / s.sampleRate;
        EXPECT_GT(seconds, 0.05);
        EXPECT_LT(seconds, 1.5);
        const auto* pcm = reinterpret_cast<const qint16*>(s.samples.constData());
        int peak = 0;
        for (qsizetype i = 0; i < s.frameCount(); ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian(pcm[i]))));
        // At least a quarter of full scale, 8191, so a nearly silent file does not pass.
        EXPECT_GT(peak, 32767 / 4);
        EXPECT_LE(std::abs(int(qFromLittleEndian(pcm[0]))), 16);
        EXPECT_LE(std::abs(int(qFromLittleEndian(pcm[s.frameCount() - 1]))), 16);
    }
}

} // namespace
} // namespace tarv::test
