/*
 * Checks the AVI reader against clips built in memory, damaged copies of them and the generated
 * clips on disk. Good input must decode to known pictures, frame size and frame time; damaged
 * input must end in AviOpenError. The damaged copies come from media::aviFile, whose output is
 * then cut short or has one header field overwritten by patchedField. Two further tests hold the
 * reader to its memory budget, one at the exact limit and one with a file of some 200 MB.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sys/resource.h>

#include "assets/media/clipscenes.h"
#include "game/error.h"
#include "handmadeclips.h"
#include "tests/support/datafiles.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "ui/clips/aviclip.h"
#include "ui/clips/dibframe.h"
#include "ui/riff/riffchunks.h"

namespace tarv::test {
namespace {

std::string parseError(const QByteArray& bytes)
{
    return errorOf([&] { parseAvi(bytes); });
}

// The sizes are asserted first because the loop indexes both lists by the length of the expected
// one.
void expectFrames(const AviClip& clip, const std::vector<QImage>& frames)
{
    ASSERT_EQ(clip.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(clip.frames[i], frames[i]) << "frame " << i;
}

TEST(AviReader, ReadsHandMadeClips)
{
    const struct {
        const char* what;
        HandMadeClip clip;
    } cases[] = {
        {"8-bit palette", indexed8Clip()},
        {"RLE8", rle8Clip()},
        {"24-bit top-down", topDown24Clip()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AviClip clip = parseAvi(media::aviFile(c.clip.video));
        EXPECT_EQ(clip.frameSize, c.clip.frames.front().size());
        EXPECT_EQ(clip.microSecondsPerFrame, 50'000);
        expectFrames(clip, c.clip.frames);
    }
}

TEST(AviReader, EmptyFrameChunkRepeatsTheFrameBefore)
{
    HandMadeClip c = indexed8Clip();
    // A chunk of no bytes is a valid frame in which nothing changed, so the clip grows from two
    // frames to three.
    c.video.frames.push_back(QByteArray());
    const AviClip clip = parseAvi(media::aviFile(c.video));
    ASSERT_EQ(clip.frames.size(), 3u);
    EXPECT_EQ(clip.frames[2], c.frames[1]);
}

TEST(AviReader, FrameRateFromTheStreamWhenTheMainHeaderHasNone)
{
    // The stream header says 1 / 20 s a frame (scale 1, rate 20).
    QByteArray file = media::aviFile(indexed8Clip().video);
    // Offsets count from the start of a chunk's data, so 0 in avih is the frame time and 20 and 24
    // in strh are scale and rate. With the first at zero, 1 / 20 s has to come out as 50,000
    // microseconds.
    file = patchedField(file, "avih", 0, 0);
    file = patchedField(file, "strh", 20, 1);
    file = patchedField(file, "strh", 24, 20);
    EXPECT_EQ(parseAvi(file).microSecondsPerFrame, 50'000);
}

TEST(AviReader, DamagedFilesCannotBeOpened)
{
    // Both start out as good files, so a refusal below comes from the damage named in its row.
    const QByteArray rle = media::aviFile(rle8Clip().video);
    const QByteArray indexed = media::aviFile(indexed8Clip().video);
    // Builds a fresh clip for each call, so one row's change cannot carry over into another.
    auto rleWith = [](auto change) {
        HandMadeClip c = rle8Clip();
        change(c.video);
        return media::aviFile(c.video);
    };
    // Replaces the clip's frames with a single one made of these bytes. In RLE8 a pair is a count
    // and a colour, and a leading 0 is an escape: 0 0 ends the row, 0 1 ends the picture, 0 2 is
    // followed by a skip right and a skip down, and 0 with 3 or more announces that many literal
    // pixels. So 5 1 0 1 is a run of five pixels and then the end, and 0 4 1 1 promises four
    // literals but holds two.
    auto rleFrame = [&](std::initializer_list<int> codes) {
        return rleWith([&](media::AviVideo& v) {
            v.frames = {QByteArray()};
            for (int b : codes)
                v.frames[0].append(char(b));
        });
    };
    // One byte less than the rows of an uncompressed frame need; the chunk itself stays well
    // formed, as its size is written from the shortened data.
    HandMadeClip shortened = indexed8Clip();
    shortened.video.frames[1].chop(1);
    const QByteArray shortFrame = media::aviFile(shortened.video);
    // Negative offsets reach back from a chunk's data: -4 is its size and -8 its tag, and for a
    // list named by its type -12 is the size. Values are 32 bits wide, little-endian, so
    // 0xFFFFFFFD as a width is -3, and 0x00100001 fills two 16-bit fields at once, 1 plane and 16
    // bits a pixel.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"a WAV file", QByteArray("RIFF\4\0\0\0WAVE", 12)},
        {"truncated in the RIFF header", rle.left(6)},
        {"truncated in the headers", rle.left(100)},
        {"truncated in a frame", rle.left(rle.indexOf("00dc") + 12)},
        {"truncated by a byte", rle.left(rle.size() - 1)},
        {"RIFF size huge", patchedField(rle, "RIFF", -4, 0xFFFFFFF0)},
        {"header list size huge", patchedField(rle, "hdrl", -12, 0x7FFFFFFF)},
        {"main header size huge", patchedField(rle, "avih", -4, 0xFFFFFFFF)},
        {"main header size short", patchedField(rle, "avih", -4, 40)},
        {"format size huge", patchedField(rle, "strf", -4, 0x80000000)},
        {"movie list size huge", patchedField(rle, "movi", -12, 0xFFFFFFFF)},
        {"frame size huge", patchedField(rle, "00dc", -4, 0x7FFFFFF0)},
        {"bitmap header size past the format", patchedField(rle, "strf", 0, 5000)},
        {"negative height with RLE", rleWith([](media::AviVideo& v) { v.height = -3; })},
        {"height most negative", patchedField(indexed, "strf", 8, 0x80000000)},
        {"height zero", patchedField(indexed, "strf", 8, 0)},
        {"width negative", patchedField(indexed, "strf", 4, 0xFFFFFFFD)},
        {"width huge", patchedField(indexed, "strf", 4, 100000)},
        {"main header size disagrees", patchedField(indexed, "avih", 32, 4)},
        {"more frames announced than stored", patchedField(indexed, "avih", 16, 3)},
        {"no frames", patchedField(indexed, "avih", 16, 0)},
        {"frames times size absurd", patchedField(indexed, "avih", 16, 0xFFFFFFFF)},
        {"no frame rate at all", patchedField(patchedField(indexed, "avih", 0, 0), "strh", 24, 0)},
        {"frame rate absurd", patchedField(indexed, "avih", 0, 1)},
        {"16 bits a pixel", patchedField(indexed, "strf", 12, 0x00100001)},
        {"compressed by a codec", patchedField(indexed, "strf", 16, 0x47504A4D)},
        {"RLE4", patchedField(rle, "strf", 16, 2)},
        {"palette larger than 256", patchedField(indexed, "strf", 32, 300)},
        {"palette past the format", patchedField(indexed, "strf", 32, 200)},
        {"uncompressed frame too small", shortFrame},
        {"no video stream", patchedField(indexed, "strh", 0, 0x73647561)}, // "auds"
        {"no stream format", patchedField(indexed, "strf", -8, 0x4B4E554A)}, // "JUNK"
        {"no movie list", patchedField(indexed, "movi", 0, 0x4B4E554A)},
        {"RLE run past the row", rleFrame({5, 1, 0, 1})},
        {"RLE rows past the frame", rleFrame({0, 0, 0, 0, 0, 0, 1, 1, 0, 1})},
        {"RLE skip past the frame", rleFrame({0, 2, 0, 4, 0, 1})},
        {"RLE skip past the row", rleFrame({0, 2, 5, 0, 0, 1})},
        {"RLE skip cut short", rleFrame({0, 2, 1})},
        {"RLE literal past the row", rleFrame({0, 5, 1, 1, 1, 1, 1, 0, 0, 1})},
        {"RLE literal past the data", rleFrame({0, 4, 1, 1})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseError(c.bytes), AviOpenError) << c.what;
}

TEST(AviReader, MissingFileCannotBeOpened)
{
    // An empty current directory, so the bare name cannot find a clip left lying about.
    ScratchDir dir{ScratchDir::Current::Enter};
    EXPECT_THROW(loadAvi("Bereit.avi"), Error);
}

// A clip of 1 by 1 pixel frames, each 24-bit (one padded row of 4 bytes).
media::AviVideo tinyFrames(qint64 count)
{
    media::AviVideo video;
    video.width = 1;
    video.height = 1;
    video.microSecondsPerFrame = 40'000;
    // The length is given because the last byte is a zero, which would otherwise be taken for the
    // end of the string and leave three bytes.
    video.frames.assign(std::size_t(count), QByteArray("\x10\x20\x30\0", 4));
    return video;
}

TEST(AviReader, TheBudgetCountsEveryFrameNotOnlyItsPixels)
{
    // Each frame costs one 4-byte pixel plus the overhead. The division rounds down, so this count
    // still fits the budget and one more exceeds it.
    const qint64 fitting = MaxDecodedClipBytes / (4 + FrameOverheadBytes);
    EXPECT_EQ(parseAvi(media::aviFile(tinyFrames(fitting))).frames.size(), std::size_t(fitting));
    EXPECT_EQ(parseError(media::aviFile(tinyFrames(fitting + 1))), AviOpenError);
}

long peakKilobytes()
{
    // The peak of the whole process so far, which never falls; on Linux it is in kilobytes. A
    // difference of two readings shows growth beyond the earlier peak, not current use.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// 16 million frames of 1 by 1 pixel, some 200 MB, written piece by piece:
// the header of a one-frame clip, then the frames.
void writeHugeClip(const QString& path, quint32 frames)
{
    const QByteArray oneFrame = media::aviFile(tinyFrames(1));
    // Eight bytes before "movi" stand the list's own "LIST" tag and size; both are written anew
    // below with the larger size.
    QByteArray head = oneFrame.left(oneFrame.indexOf("movi") - 8);
    const QByteArray frameChunk("00db\x04\0\0\0\x10\x20\x30\0", 12);
    // The 4 is the "movi" tag, which counts towards the list's size. For 2^24 frames of 12 bytes
    // that makes 201,326,596, computed in 64 bits and well within the 32-bit field.
    const quint64 moviSize = 4 + quint64(frames) * frameChunk.size();
    head = test::patchedField(head, "avih", 16, frames);
    // Everything after the RIFF header: the rest of the head and the whole movi list.
    qToLittleEndian(quint32(head.size() - 8 + 8 + moviSize), head.data() + 4);
    head += "LIST";
    // Makes room for the size; the new bytes hold no defined value until the next line fills them.
    head.resize(head.size() + 4);
    qToLittleEndian(quint32(moviSize), head.data() + head.size() - 4);
    head += "movi";

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(head), head.size());
    // Frames go out in blocks of 65,536, so the number asked for must be a multiple of that or the
    // file gets more than its header announces. 2^24 frames take 256 blocks.
    const quint32 perBlock = 1 << 16;
    const QByteArray block = frameChunk.repeated(perBlock);
    for (quint32 written = 0; written < frames; written += perBlock)
        ASSERT_EQ(f.write(block), block.size());
}

TEST(AviReader, AHugeClipOfTinyFramesIsRefusedWithoutTakingMemory)
{
    test::ScratchDir dir{test::ScratchDir::Current::Enter};
    writeHugeClip(QStringLiteral("Bereit.avi"), 1u << 24);
    // A failed write returns from the helper alone; this check stops the test if the file came out
    // short.
    ASSERT_GT(QFileInfo(QStringLiteral("Bereit.avi")).size(), 200'000'000);
    // Read after the file is written, so the memory for writing it is already part of the peak.
    const long before = peakKilobytes();

    EXPECT_EQ(test::errorOf([] { loadAvi(QStringLiteral("Bereit.avi")); }), AviOpenError);

    // The limit is 16 MB, far less than the file, so reading it whole into memory before refusing
    // it would show here.
    EXPECT_LT(peakKilobytes() - before, 16 * 1024) << "peak memory grew in kB";
}

TEST(DibFrame, AFrameWithoutPixelsIsAnErrorNotAWrite)
{
    dib::Layout layout;
    layout.width = 1;
    layout.height = 1;
    // A default QImage has no pixel memory, so decoding into it has to throw before it touches a
    // row.
    QImage unallocated;
    EXPECT_THROW(dib::decode(layout, QByteArray(4, '\0'), unallocated), riff::Malformed);
}

// The generated clips decode to exactly the pictures they were drawn from.
TEST(GeneratedClips, HoldTheirDrawnFrames)
{
    for (const media::ClipFile& c : media::clipFiles()) {
        SCOPED_TRACE(c.name.toStdString());
        const AviClip clip = loadAvi(QDir(dataDir()).filePath(c.name));
        EXPECT_EQ(clip.frameSize, QSize(100, 100));
        EXPECT_EQ(clip.microSecondsPerFrame, media::ClipMicroSecondsPerFrame);
        // Stops here on a wrong count, since front() and back() below need at least one frame.
        ASSERT_EQ(int(clip.frames.size()), media::ClipFrames);
        EXPECT_EQ(clip.frames.front(), media::renderClipFrame(c.clip, 0));
        EXPECT_EQ(clip.frames.back(), media::renderClipFrame(c.clip, media::ClipFrames - 1));
        // A dark ground along the edges, as in the black panel around it.
        const QImage& first = clip.frames.front();
        // Four edges of 100 pixels give 400 samples, the corners counted twice. Each adds red,
        // green and blue, so an average below 60 means below 20 a channel.
        int sum = 0;
        for (int i = 0; i < 100; ++i)
            for (QRgb c : {first.pixel(i, 0), first.pixel(i, 99), first.pixel(0, i), first.pixel(99, i)})
                sum += qRed(c) + qGreen(c) + qBlue(c);
        EXPECT_LT(sum / 400, 60);
    }
}

} // namespace
} // namespace tarv::test
