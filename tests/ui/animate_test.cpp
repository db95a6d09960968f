/*
 * Drives an Animate widget through opening, playing, stopping and failing to open, and checks its
 * name, active state, frame number, geometry and painted pixels. The fixture writes one good and
 * one cut-off clip into a scratch directory; the other clip comes from the data directory.
 * Playback advances on a QTimer, so a test that needs a later frame runs the event loop through
 * waitFor, and between such waits the frame number stands still.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "game/error.h"
#include "handmadeclips.h"
#include "tests/support/application.h"
#include "tests/support/datafiles.h"
#include "tests/support/errorof.h"
#include "tests/support/scratchdir.h"
#include "tests/support/waitfor.h"
#include "ui/clips/animate.h"
#include "ui/clips/aviclip.h"

namespace tarv::test {
namespace {

// Members are built in declaration order: appReady comes first because a QWidget needs the
// application object, and dir must exist before the constructor body writes into it. The panel is
// the parent of area and deletes it, so nothing here does.
class AnimateTest : public ::testing::Test {
protected:
    AnimateTest()
    {
        panel.resize(200, 200);
        area = new Animate(&panel);
        area->move(5, 5);
        dir.write("indexed.avi", media::aviFile(indexed8Clip().video));
        // The good file cut to its first 200 bytes: it exists, but cannot be opened as a clip.
        dir.write("broken.avi", media::aviFile(indexed8Clip().video).left(200));
    }

    QString bereit() const { return QDir(dataDir()).filePath("Bereit.avi"); }
    // Plays until the clip shows a later frame than its first.
    void playPastFirstFrame()
    {
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        area->setActive(true);
        ASSERT_TRUE(waitFor([this] { return area->currentFrame() > 0; }));
    }

    bool appReady = (qtApp(), true);
    ScratchDir dir{ScratchDir::Current::Enter};
    QWidget panel;
    Animate* area = nullptr;
};

TEST_F(AnimateTest, StartsEmpty)
{
    EXPECT_FALSE(area->isOpen());
    EXPECT_FALSE(area->active());
    EXPECT_EQ(area->fileName(), QString());
}

TEST_F(AnimateTest, OpeningShowsTheFirstFrameStillAtTheFrameSize)
{
    area->setFileName(bereit());
    EXPECT_TRUE(area->isOpen());
    EXPECT_FALSE(area->active());
    EXPECT_EQ(area->geometry(), QRect(5, 5, 100, 100));
    EXPECT_EQ(area->grab().toImage().convertToFormat(QImage::Format_RGB32),
              loadAvi(bereit()).frames.front());

    area->setFileName(qPath(dir.filePath("indexed.avi")));
    EXPECT_EQ(area->geometry(), QRect(5, 5, 3, 2));
    EXPECT_EQ(area->grab().toImage().convertToFormat(QImage::Format_RGB32),
              indexed8Clip().frames.front());
}

TEST_F(AnimateTest, SameNameIgnoringCaseChangesNothing)
{
    const QString path = qPath(dir.filePath("indexed.avi"));
    area->setFileName(path);
    playPastFirstFrame();
    // No events run between reading the frame and comparing it, so a difference would come from
    // setFileName and not from the timer.
    const int frame = area->currentFrame();
    area->setFileName(qPath(dir.filePath("INDEXED.AVI")));
    EXPECT_EQ(area->fileName(), path);
    EXPECT_TRUE(area->active());
    EXPECT_EQ(area->currentFrame(), frame);
}

TEST_F(AnimateTest, NamesMatchWithoutRegardToCase)
{
    area->setFileName(QDir(dataDir()).filePath("bereit.AVI"));
    EXPECT_TRUE(area->isOpen());
    EXPECT_EQ(area->fileName(), QDir(dataDir()).filePath("bereit.AVI"));
}

TEST_F(AnimateTest, UnopenableFileKeepsTheEarlierNameWithNoClipOpen)
{
    area->setFileName(bereit());
    area->setActive(true);
    for (const char* name : {"broken.avi", "missing.avi"}) {
        EXPECT_EQ(errorOf([&] { area->setFileName(qPath(dir.filePath(name))); }), AviOpenError) << name;
        EXPECT_EQ(area->fileName(), bereit());
        EXPECT_FALSE(area->isOpen());
        EXPECT_FALSE(area->active());
    }
    // Starting opens the selected file again.
    area->setActive(true);
    EXPECT_TRUE(area->isOpen());
    EXPECT_TRUE(area->active());
}

TEST_F(AnimateTest, StartingWithNothingToOpenRaisesTheError)
{
    EXPECT_EQ(errorOf([&] { area->setActive(true); }), AviOpenError);
    EXPECT_FALSE(area->active());
}

TEST_F(AnimateTest, LoopsAtTheClipsOwnRate)
{
    area->setFileName(qPath(dir.filePath("indexed.avi")));
    area->setActive(true);
    // The clip's 50,000 microseconds a frame are 50 ms.
    EXPECT_EQ(area->findChild<QTimer*>()->interval(), 50);
    // Both frames come round twice: the clip started over after its last frame.
    int changes = 0;
    // With two frames, four changes starting on the first are 0 to 1, 1 to 0, 0 to 1 and 1 to 0.
    int last = area->currentFrame();
    EXPECT_TRUE(waitFor([&] {
        if (area->currentFrame() != last) {
            last = area->currentFrame();
            ++changes;
        }
        return changes >= 4;
    }));
}

TEST_F(AnimateTest, StartingWhilePlayingChangesNothing)
{
    area->setFileName(bereit());
    playPastFirstFrame();
    // Stopping rewinds, so this restart begins at 0; the start while already playing, further
    // down, must not rewind.
    area->setActive(false);
    area->setActive(true);
    EXPECT_EQ(area->currentFrame(), 0);
    playPastFirstFrame();
    const int frame = area->currentFrame();
    area->setActive(true);
    EXPECT_EQ(area->currentFrame(), frame);
}

TEST_F(AnimateTest, StoppingShowsTheFirstFrame)
{
    area->setFileName(bereit());
    playPastFirstFrame();
    area->setActive(false);
    EXPECT_FALSE(area->active());
    EXPECT_EQ(area->currentFrame(), 0);
    EXPECT_EQ(area->grab().toImage().convertToFormat(QImage::Format_RGB32),
              loadAvi(bereit()).frames.front());
}

} // namespace
} // namespace tarv::test
