/*
 * Checks which calls Sounds makes on its output device for a request, and which error text comes
 * out when a request fails. The fixture enters a scratch directory, fills it with WAV files of
 * distinct lengths and hands Sounds a fake output that writes opens, starts and closes into a log.
 * A test makes its requests through Krach and then compares the whole log or the raised text. The
 * log belongs to the fixture and outlives the Sounds object, so a close made during destruction
 * can be checked too.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <string>
#include <vector>

#include "assets/media/wavwriter.h"
#include "game/error.h"
#include "game/soundkinds.h"
#include "tests/support/application.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/sounds.h"
#include "ui/sound/wavsound.h"

namespace tarv::test {
namespace {

using Log = std::vector<std::string>;

// Writes down what Sounds asks of the device; each sound is known by its
// number of frames.
class RecordingOutput : public AudioOutput {
public:
    RecordingOutput(Log& log, bool deviceMissing) : log_(log), deviceMissing_(deviceMissing) {}
    void open(const WavSound& sound) override
    {
        // Throws before logging, so a failed open leaves no entry.
        if (deviceMissing_)
            throw NoAudioDevice();
        log_.push_back("open " + std::to_string(sound.frameCount()));
    }
    void start() override { log_.push_back("start"); }
    void close() override { log_.push_back("close"); }

private:
    Log& log_;
    bool deviceMissing_;
};

// Indexed by kind - 1, as kinds count from 1.
const char* const FileOfKind[] = {"Change.wav", "Select.wav", "Turn.wav",
                                  "undo.wav",   "victory.wav", "hoppla.wav"};

// Kind k's file holds 100 * k frames, so the log tells which file was opened.
QByteArray soundOfFrames(int frames)
{
    // Mono at 8 bits takes one byte per frame, so the array's length is the frame count. 0x80 is
    // the midpoint of unsigned 8-bit samples, which is silence.
    return media::wavFile(8000, 1, 8, QByteArray(frames, char(0x80)));
}

std::string openedKind(unsigned kind)
{
    // Must match the lengths from writeAllFiles: kind 3 gives "open 300".
    return "open " + std::to_string(100 * kind);
}

class SoundsTest : public ::testing::Test {
protected:
    void writeAllFiles()
    {
        for (unsigned kind = 1; kind <= 6; ++kind)
            dir.write(FileOfKind[kind - 1], soundOfFrames(100 * kind));
    }
    std::unique_ptr<Sounds> makeSounds(bool deviceMissing = false)
    {
        // The lambda reads switchOn at each call, so a test can flip the switch after Sounds is
        // made.
        return std::make_unique<Sounds>([this] { return switchOn; },
                                        std::make_unique<RecordingOutput>(log, deviceMissing));
    }
    std::string errorOf(Sounds& sounds, unsigned kind)
    {
        // The qualification is needed because this member hides the free function of the same
        // name.
        return test::errorOf([&] { sounds.Krach(kind, true); });
    }

    ScratchDir dir{ScratchDir::Current::Enter};
    Log log;
    bool switchOn = true;
};

TEST_F(SoundsTest, EachKindOpensItsFileAndPlaysIt)
{
    writeAllFiles();
    for (unsigned kind = 1; kind <= 6; ++kind) {
        // The Sounds of the round before logged its close when it was destroyed; clearing drops
        // that entry.
        log.clear();
        auto sounds = makeSounds();
        sounds->Krach(kind, true);
        EXPECT_EQ(log, (Log{openedKind(kind), "start"})) << "kind " << kind;
    }
}

TEST_F(SoundsTest, SwitchOffTouchesNoFileAndRaisesNothing)
{
    // The directory holds no sound at all: any attempt to open would fail.
    auto sounds = makeSounds();
    switchOn = false;
    // 0 and 7 lie just outside the known kinds, so unknown ones must stay quiet as well.
    for (unsigned kind = 0; kind <= 7; ++kind)
        EXPECT_NO_THROW(sounds->Krach(kind, true));
    EXPECT_TRUE(log.empty());
}

TEST_F(SoundsTest, SwitchIsReadAtEveryRequest)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Select, true);
    switchOn = false;
    sounds->Krach(sound::Change, true);
    // The sound already playing plays on.
    EXPECT_EQ(log, (Log{openedKind(2), "start"}));
}

TEST_F(SoundsTest, SecondRequestStopsTheFirst)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Change, true);
    sounds->Krach(sound::Undo, true);
    EXPECT_EQ(log, (Log{openedKind(1), "start", "close", openedKind(4), "start"}));
}

TEST_F(SoundsTest, PlayFlagFalseOpensWithoutPlaying)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Turn, false);
    EXPECT_EQ(log, (Log{openedKind(3)}));
}

TEST_F(SoundsTest, UnknownKindKeepsTheFileBefore)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Victory, true);
    // 9 selects no file, so victory.wav with its 500 frames is opened a second time, after the
    // first is closed.
    sounds->Krach(9, true);
    EXPECT_EQ(log, (Log{openedKind(5), "start", "close", openedKind(5), "start"}));
}

TEST_F(SoundsTest, UnknownKindWithoutAnyFileBeforeFailsToOpen)
{
    auto sounds = makeSounds();
    EXPECT_EQ(errorOf(*sounds, 0), soundtext::FileUnreadable);
}

TEST_F(SoundsTest, FileProblemsRaiseTheirTexts)
{
    struct Case {
        const char* what;
        QByteArray content; // empty: no file
        const char* error;
    };
    // The explicit length 8 keeps the zero bytes, at the first of which the content would
    // otherwise end.
    const Case cases[] = {
        {"missing file", QByteArray(), soundtext::FileUnreadable},
        {"not a WAV", QByteArray("MThd\0\0\0\6", 8), soundtext::NotPlayable},
        {"24-bit WAV", media::wavFile(8000, 1, 24, QByteArray(300, 'x')), soundtext::NotPlayable},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case keeps the file of the case before out of reach.
        ScratchDir here{ScratchDir::Current::Enter};
        if (!c.content.isEmpty())
            here.write("Select.wav", c.content);
        log.clear();
        auto sounds = makeSounds();
        EXPECT_EQ(errorOf(*sounds, sound::Select), c.error) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
    }
}

TEST_F(SoundsTest, FailedOpenLeavesNoDeviceOpen)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Change, true);
    QFile::remove(qPath(dir.filePath("Turn.wav")));
    EXPECT_EQ(errorOf(*sounds, sound::Turn), soundtext::FileUnreadable);
    sounds->Krach(sound::Select, true);
    // Destroyed here so that the last close is in the log before the comparison.
    sounds.reset();
    // One close for the first sound, none for the failed one, one at the end.
    EXPECT_EQ(log, (Log{openedKind(1), "start", "close", openedKind(2), "start", "close"}));
}

TEST_F(SoundsTest, MissingDeviceRaisesItsText)
{
    writeAllFiles();
    // All files exist, so the error can only come from opening the device.
    auto sounds = makeSounds(true);
    EXPECT_EQ(errorOf(*sounds, sound::Victory), soundtext::NoDevice);
}

// This test program has no sound module beside it, like an installation that
// lost the module: the game still runs and says there is no device.
TEST_F(SoundsTest, WithoutTheSoundModuleBesideTheProgramRequestsReportNoDevice)
{
    qtApp();
    // With the module present a real device might open, and the test would prove nothing.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/" TARV_AUDIO_MODULE)));
    writeAllFiles();
    // No output is handed in, so Sounds has to use its own.
    Sounds sounds([] { return true; });
    EXPECT_EQ(errorOf(sounds, sound::Select), soundtext::NoDevice);
    EXPECT_THROW(sounds.Krach(sound::Select, true), NoAudioDevice);
}

TEST_F(SoundsTest, DeviceClosesWithTheSounds)
{
    writeAllFiles();
    auto sounds = makeSounds();
    sounds->Krach(sound::Hoppla, true);
    // Without this the close would come only after the check.
    sounds.reset();
    EXPECT_EQ(log.back(), "close");
}

TEST_F(SoundsTest, NothingToCloseWhenNoSoundWasOpened)
{
    makeSounds().reset();
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace tarv::test
