// What POSIX has in place of a sound file that cannot be read at once.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <memory>

#include <sys/stat.h>

#include "game/soundkinds.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/sounds.h"

namespace tarv::test {
namespace {

// The device must never be asked for a sound that could not be read.
class UnusedOutput : public AudioOutput {
public:
    void open(const WavSound&) override { ADD_FAILURE() << "the device was opened"; }
    void start() override {}
    void close() override {}
};

// Opening a FIFO for reading would wait for a writer that never comes.
TEST(SoundsPosix, AFifoInPlaceOfTheSoundIsUnreadableAtOnce)
{
    ScratchDir dir{ScratchDir::Current::Enter};
    ASSERT_EQ(::mkfifo("Change.wav", 0600), 0);
    Sounds sounds([] { return true; }, std::make_unique<UnusedOutput>());
    QElapsedTimer clock;
    clock.start();

    EXPECT_EQ(errorOf([&] { sounds.Krach(sound::Change, true); }), soundtext::FileUnreadable);

    // Generous: what it proves is that nothing waits for ever.
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
} // namespace tarv::test
