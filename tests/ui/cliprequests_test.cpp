/*
 * Checks how ClipRequests chooses a clip for an Animate widget from two directories. A request
 * takes effect if the clip's name is present in the current directory, but the clip itself is
 * opened from the program's directory; select goes to the program's directory without needing the
 * name in the current one. The fixture keeps the two directories apart, with real clips in one and
 * dummy files in the other, so a test can see which of them was used.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "game/error.h"
#include "tests/support/application.h"
#include "tests/support/datafiles.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "tests/support/waitfor.h"
#include "ui/clips/animate.h"
#include "ui/clips/aviclip.h"
#include "ui/clips/cliprequests.h"

namespace tarv::test {
namespace {

const char* const ClipNames[] = {"XY_Achse.avi", "Z_Achse.avi", "Bereit.avi", "Geloest.avi", "Hoppla.avi"};

// The program's directory holds the clips; the current directory holds what
// each test puts there (only the presence of a name counts there).
class ClipRequestsTest : public ::testing::Test {
protected:
    ClipRequestsTest()
    {
        // Copies, so a test may remove a clip without touching the data directory.
        for (const char* name : ClipNames)
            QFile::copy(QDir(dataDir()).filePath(name), QDir(programDir).filePath(name));
    }
    // The text is no AVI, so a clip that opens after this was not read from the current directory.
    void placeInCurrentDir(const char* name) { current.write(name, "only its name counts"); }
    void playPastFirstFrame()
    {
        ASSERT_TRUE(waitFor([this] { return area.currentFrame() > 0; }));
    }

    // The order of these members matters. The application must exist before area, which is a
    // widget, and requests refers to area, so it comes after. Both scratch directories enter
    // themselves, so the later one wins; in the reverse order of destruction, current goes back to
    // program before program goes back to where the test started.
    bool appReady = (qtApp(), true);
    ScratchDir program{ScratchDir::Current::Enter};
    ScratchDir current{ScratchDir::Current::Enter}; // made last: the current directory
    QString programDir = qPath(program.path());
    Animate area;
    ClipRequests requests{area, programDir};
};

TEST_F(ClipRequestsTest, EachRequestLoopsItsClipFromTheProgramsDirectory)
{
    // Pointers to members let one loop call all five requests.
    const struct {
        void (ClipRequests::*request)();
        const char* name;
    } cases[] = {
        {&ClipRequests::XY, "XY_Achse.avi"},     {&ClipRequests::Z, "Z_Achse.avi"},
        {&ClipRequests::Bereit, "Bereit.avi"},   {&ClipRequests::Geloest, "Geloest.avi"},
        {&ClipRequests::Hoppla, "Hoppla.avi"},
    };
    for (const auto& c : cases) {
        // The dummy goes in just before its request. Earlier clips are still looping by then, so
        // each later round also checks the change from one playing clip to the next.
        placeInCurrentDir(c.name);
        (requests.*c.request)();
        EXPECT_EQ(area.fileName(), programDir + "/" + c.name);
        EXPECT_TRUE(area.active()) << c.name;
        EXPECT_EQ(area.size(), QSize(100, 100));
    }
}

TEST_F(ClipRequestsTest, MissingFromTheCurrentDirectoryLeavesThePlayingClipAlone)
{
    placeInCurrentDir("XY_Achse.avi");
    requests.XY();
    playPastFirstFrame();
    const int frame = area.currentFrame();
    // Its name was not placed in the current directory, so the request does nothing and raises no
    // error.
    requests.Z();
    EXPECT_EQ(area.fileName(), programDir + "/XY_Achse.avi");
    EXPECT_TRUE(area.active());
    EXPECT_GE(area.currentFrame(), frame);
}

TEST_F(ClipRequestsTest, InTheCurrentDirectoryButNotTheProgramsRaisesTheError)
{
    placeInCurrentDir("XY_Achse.avi");
    // Gives the widget an earlier name to fall back to: the failed open keeps that name but closes
    // its clip.
    requests.XY();
    QFile::remove(QDir(programDir).filePath("Geloest.avi"));
    placeInCurrentDir("Geloest.avi");
    EXPECT_EQ(errorOf([&] { requests.Geloest(); }), AviOpenError);
    EXPECT_EQ(area.fileName(), programDir + "/XY_Achse.avi");
    EXPECT_FALSE(area.isOpen());
}

TEST_F(ClipRequestsTest, AskingForTheLoopingClipRestartsIt)
{
    placeInCurrentDir("Bereit.avi");
    requests.Bereit();
    // Moves off frame 0 first, or the check for a restart would pass without one.
    playPastFirstFrame();
    requests.Bereit();
    EXPECT_EQ(area.currentFrame(), 0);
    EXPECT_TRUE(area.active());
}

TEST_F(ClipRequestsTest, CurrentDirectoryNamesMatchWithoutRegardToCase)
{
    placeInCurrentDir("xy_achse.AVI");
    requests.XY();
    EXPECT_TRUE(area.active());
}

TEST_F(ClipRequestsTest, ProgramDirectoryEndingInTheSeparatorGetsNoSecond)
{
    ClipRequests slashed(area, programDir + "/");
    placeInCurrentDir("Z_Achse.avi");
    slashed.Z();
    EXPECT_EQ(area.fileName(), programDir + "/Z_Achse.avi");
    EXPECT_TRUE(area.isOpen());
}

TEST_F(ClipRequestsTest, LongProgramPathIsKeptWhole)
{
    QString deep = programDir;
    // Each round adds 28 characters, so the path ends between 300 and 327 long while each folder
    // name stays short enough for the file system.
    while (deep.size() < 300)
        deep += "/ein_recht_langer_ordnername";
    QDir().mkpath(deep);
    QFile::copy(QDir(programDir).filePath("Hoppla.avi"), deep + "/Hoppla.avi");
    ClipRequests far(area, deep);
    placeInCurrentDir("Hoppla.avi");
    far.Hoppla();
    EXPECT_EQ(area.fileName(), deep + "/Hoppla.avi");
    EXPECT_TRUE(area.active());
}

TEST_F(ClipRequestsTest, UndoSelectsWithLowerCaseNamesWithoutStarting)
{
    placeInCurrentDir("XY_Achse.avi");
    requests.XY();
    playPastFirstFrame();

    // The open clip but for case: nothing changes, it plays on.
    requests.select("xy_achse.avi");
    EXPECT_EQ(area.fileName(), programDir + "/XY_Achse.avi");
    EXPECT_TRUE(area.active());

    // Another clip: found despite the case, shown still on its first frame.
    requests.select("z_achse.avi");
    EXPECT_EQ(area.fileName(), programDir + "/z_achse.avi");
    EXPECT_TRUE(area.isOpen());
    EXPECT_FALSE(area.active());
    EXPECT_EQ(area.currentFrame(), 0);
    EXPECT_EQ(area.grab().toImage().convertToFormat(QImage::Format_RGB32),
              loadAvi(QDir(programDir).filePath("Z_Achse.avi")).frames.front());
}

TEST_F(ClipRequestsTest, UndoSelectingAMissingClipRaisesTheError)
{
    // Removed from the program's directory, the one that select opens from.
    QFile::remove(QDir(programDir).filePath("Z_Achse.avi"));
    EXPECT_EQ(errorOf([&] { requests.select("z_achse.avi"); }), AviOpenError);
    EXPECT_FALSE(area.isOpen());
}

} // namespace
} // namespace tarv::test
