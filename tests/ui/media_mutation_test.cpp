// Thousands of damaged copies of real files through both readers: each must
// parse or fail with its reader's own error, never crash, hang or overread
// (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <QtEndian>

#include <cstdint>
#include <random>

#include "game/error.h"
#include "handmadeclips.h"
#include "tests/support/datafiles.h"
#include "ui/clips/aviclip.h"
#include "ui/riff/riffchunks.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv::test {
namespace {

// Offsets of every chunk size field, found by walking the file's chunks.
void collectSizeFields(QByteArrayView bytes, qsizetype base, std::vector<qsizetype>& out)
{
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const quint32 size = riff::u32(bytes, at + 4);
        // base turns a position within this view into one within the whole file, which the
        // recursion needs.
        out.push_back(base + at + 4);
        const qsizetype body = at + 8;
        // Only these two hold further chunks, after a 4-byte form type. With RIFF at 0 the body
        // starts at 8 and the first inner chunk at 12, so its size field is recorded as 16. The
        // bounds keep size - 4 from wrapping and the slice inside the view.
        if ((id == QByteArrayView("RIFF") || id == QByteArrayView("LIST")) && size >= 4
            && size <= quint64(bytes.size() - body))
            collectSizeFields(bytes.sliced(body + 4, size - 4), base + body + 4, out);
        // Chunks start at even offsets: one at 12 with size 5 has its body at 20, and the next
        // begins at 26, not 25.
        at = body + size + (size & 1);
    }
}

// Each next() damages a fresh copy of the original in one of four ways, so damage does not pile
// up. The same file and seed give the same sequence, which lets the mutation number in a failure
// message be reproduced.
class Mutator {
public:
    Mutator(QByteArray original, std::uint32_t seed) : original_(std::move(original)), random_(seed)
    {
        // At least one size field must be found here, or next() would call pick(0).
        collectSizeFields(original_, 0, sizeFields_);
    }

    QByteArray next()
    {
        QByteArray m = original_;
        switch (pick(4)) {
        case 0: // a few flipped bits, mostly in the headers where they matter
            for (int n = 1 + pick(4); n > 0; --n) {
                // Half of the flips fall in the first 512 bytes, the others anywhere. Two flips
                // can hit the same bit and cancel out, so a copy may equal the original.
                const qsizetype at = pick(2) ? pick(std::min<qsizetype>(m.size(), 512)) : pick(m.size());
                m[at] = char(m[at] ^ (1 << pick(8)));
            }
            break;
        case 1: // cut short
            // The new length runs from 0 to one less than the old, so at least one byte is lost
            // and the copy may be empty.
            m.truncate(pick(m.size()));
            break;
        case 2: // a chunk size overwritten
            put(m, sizeFields_[pick(sizeFields_.size())]);
            break;
        default: // some header field overwritten
            // put() writes four bytes, hence the 3: with 400 bytes or more the last start is 396,
            // which covers 396 to 399. The file must be longer than 3 bytes.
            put(m, pick(std::min<qsizetype>(m.size(), 400) - 3));
            break;
        }
        return m;
    }

private:
    // Gives 0 to n - 1; n must be positive, as zero would divide by zero. A plain remainder is
    // used because the results of the standard distributions differ between libraries.
    qsizetype pick(qsizetype n) { return qsizetype(random_() % std::uint64_t(n)); }

    void put(QByteArray& m, qsizetype at)
    {
        const quint32 old = qFromLittleEndian<quint32>(m.constData() + at);
        // Values at which size checks tend to slip: one off the true size, the sign boundary, the
        // file's length and the distance to its end. 0xFFFFFFF8 plus an 8-byte chunk header wraps
        // to 0 in 32 bits. The arithmetic on old is unsigned, so old - 1 is well defined for 0
        // too.
        const quint32 values[] = {0,          1,          2,          3,          4,
                                  old - 1,    old + 1,    old * 2,    old / 2,    0x7FFFFFFF,
                                  0x80000000, 0xFFFFFFFF, 0xFFFFFFF8, quint32(m.size()),
                                  quint32(m.size() - at)};
        qToLittleEndian(values[pick(std::size(values))], m.data() + at);
    }

    QByteArray original_;
    std::mt19937 random_;
    std::vector<qsizetype> sizeFields_;
};

template <typename Parse, typename Check>
void runMutations(const QByteArray& original, int count, std::uint32_t seed, const char* error,
                  Parse parse, Check check)
{
    Mutator mutator(original, seed);
    int parsed = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray m = mutator.next();
        try {
            // A failed ASSERT inside check() only leaves check(), so the loop goes on and the copy
            // still counts as parsed.
            check(parse(m));
            ++parsed;
        } catch (const Error& e) {
            // A wrong message ends the run for this file, since ASSERT returns from
            // runMutations(). Exceptions other than Error are not caught here and fail the test
            // through gtest.
            ASSERT_STREQ(e.what(), error) << "mutation " << i;
        }
    }
    // Some damage (in the pictures or samples) still leaves a readable file.
    EXPECT_GT(parsed, 0);
    // If every copy parsed, the damage would not be reaching anything the reader checks.
    EXPECT_LT(parsed, count);
}

void checkClip(const AviClip& clip)
{
    ASSERT_FALSE(clip.frames.empty());
    for (const QImage& frame : clip.frames)
        ASSERT_EQ(frame.size(), clip.frameSize);
}

void checkSound(const WavSound& sound)
{
    ASSERT_GT(sound.frameCount(), 0);
    // Samples must end on a whole frame: 16-bit stereo takes 2 * 16 / 8 = 4 bytes, so 10 bytes
    // would fail.
    ASSERT_EQ(sound.samples.size() % (sound.channels * sound.bitsPerSample / 8), 0);
}

TEST(MediaRobustness, MutatedSoundsFailOnlyWithTheirError)
{
    for (const char* name : {"Select.wav", "victory.wav"}) {
        SCOPED_TRACE(name);
        runMutations(readDataFile(name), 3000, 1, soundtext::NotPlayable,
                     [](const QByteArray& b) { return parseWav(b); }, checkSound);
    }
}

TEST(MediaRobustness, MutatedGeneratedClipFailsOnlyWithItsError)
{
    runMutations(readDataFile("Z_Achse.avi"), 3000, 2, AviOpenError,
                 [](const QByteArray& b) { return parseAvi(b); }, checkClip);
}

TEST(MediaRobustness, MutatedHandMadeClipsFailOnlyWithTheirError)
{
    for (const HandMadeClip& clip : {rle8Clip(), indexed8Clip(), topDown24Clip()}) {
        // Only the video goes in; the expected pictures stay unused, as damage may rightly change
        // what a frame shows.
        runMutations(media::aviFile(clip.video), 3000, 3, AviOpenError,
                     [](const QByteArray& b) { return parseAvi(b); }, checkClip);
    }
}

} // namespace
} // namespace tarv::test
