// The click check on a real recording from a sound server: the recording as
// made is accepted, and copies of it damaged as a broken playback would be are
// each reported as what they are.
//   soundmatch_recorded_test RECORDING.raw RATE SOUND.wav [GoogleTest flags]
// RECORDING.raw is 16-bit mono at RATE, silent for at least 10 ms before the
// sound.
#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/clicksound/expectedsound.h"
#include "bench/clicksound/soundmatch.h"

namespace tarv::bench {
namespace {

std::vector<std::int16_t> recorded;
int recordedRate = 0;
ExpectedSound expected;

ClickSound check(const std::vector<std::int16_t>& samples)
{
    return matchClick({samples, recordedRate}, expected, recordedRate / 100, std::int64_t(samples.size()));
}

// Where the sound lies in the recording, in its frames.
struct Place {
    std::size_t start;
    std::size_t length;
    std::size_t at(double fraction) const { return start + std::size_t(fraction * double(length)); }
    std::size_t ms(double ms) const { return std::size_t(ms * recordedRate / 1000); }
};

struct Damage {
    const char* what;
    std::function<void(std::vector<std::int16_t>&, const Place&)> apply;
    const char* fault;
};

TEST(RecordedClick, TheRecordingAsMadeIsWhole)
{
    const ClickSound c = check(recorded);
    EXPECT_EQ(c.fault, "") << "correlation " << c.correlation << ", level " << c.levelDb << " dB, largest deviation "
                            << c.maxDeviation;
    EXPECT_TRUE(c.heardAt.has_value());
}

TEST(RecordedClick, EachDamageIsReported)
{
    const ClickSound whole = check(recorded);
    ASSERT_TRUE(whole.heardAt.has_value());
    const Place place{std::size_t(*whole.heardAt),
                      expected.samples.size() * std::size_t(recordedRate) / std::size_t(expected.sampleRate)};
    // A server that runs dry plays silence for a period of its graph: 5 ms is
    // PipeWire's smallest usual one (256 frames at 48 kHz).
    const Damage damages[] = {
        {"a gap cut into the middle",
         [](auto& s, const Place& p) { std::fill_n(s.begin() + std::ptrdiff_t(p.at(0.5)), p.ms(5), 0); },
         "gap in the sound"},
        {"a gap that holds the rest back",
         [](auto& s, const Place& p) { s.insert(s.begin() + std::ptrdiff_t(p.at(0.5)), p.ms(5), 0); },
         "gap in the sound"},
        // One sample a sixteenth of full scale off: a crackle one hears.
        {"a click added",
         [](auto& s, const Place& p) {
             auto& x = s[p.at(0.4)];
             x = std::int16_t(x > 0 ? x - 2048 : x + 2048);
         },
         "click or crackle in the sound"},
        {"the tail cut off",
         [](auto& s, const Place& p) { std::fill(s.begin() + std::ptrdiff_t(p.at(0.75)), s.end(), 0); },
         "tail cut off"},
        {"the sound's start repeated after its end",
         [](auto& s, const Place& p) {
             std::copy_n(s.begin() + std::ptrdiff_t(p.start), p.ms(20), s.begin() + std::ptrdiff_t(p.at(1) + p.ms(5)));
         },
         "sound after the end (repeat or click)"},
        {"played at a quarter of the level",
         [](auto& s, const Place&) {
             for (auto& x : s)
                 x = std::int16_t(x / 4);
         },
         "played at another level"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<std::int16_t> copy = recorded;
        d.apply(copy, place);
        ASSERT_GE(copy.size(), place.at(1) + place.ms(40)) << "the recording ends too soon after the sound";
        EXPECT_EQ(check(copy).fault, d.fault);
    }
}

bool load(const char* path, const char* rate, const char* sound)
{
    QFile f(QString::fromLocal8Bit(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = f.readAll();
    recorded.resize(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < recorded.size(); ++i)
        recorded[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
    recordedRate = std::atoi(rate);
    expected = expectedSound(loadWav(QString::fromLocal8Bit(sound)));
    return recordedRate > 0;
}

} // namespace
} // namespace tarv::bench

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4 || !tarv::bench::load(argv[1], argv[2], argv[3])) {
        std::fprintf(stderr, "usage: %s RECORDING.raw RATE SOUND.wav\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
