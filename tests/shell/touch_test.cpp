// Playing by touch through the real window, with Qt's own touch injection: a
// tap on a rotor turns it left, a long press right, a long press on a cell is
// a tap, and the mouse stays as it was.
#include <QPointingDevice>

#include "shellwindow.h"
#include "tests/support/waitfor.h"
#include "widgets/picturebox.h"
#include "widgets/pressandhold.h"

namespace tarv::test {
namespace {

// Registered once: Qt keeps every touch screen it has been told of.
QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

const int HoldMs = static_cast<int>(PressAndHold::HoldTime.count());

class Touch : public ShellWindow {
protected:
    // Relative to `w`, delivered to the window as the screen would.
    void down(QWidget* w, QPoint at) { QTest::touchEvent(&form(), touchScreen()).press(0, at, w); }
    void moveTo(QWidget* w, QPoint at) { QTest::touchEvent(&form(), touchScreen()).move(0, at, w); }
    void up(QWidget* w, QPoint at) { QTest::touchEvent(&form(), touchScreen()).release(0, at, w); }

    static QPoint centre(QWidget* w) { return w->rect().center(); }

    void tap(QWidget* w)
    {
        down(w, centre(w));
        up(w, centre(w));
    }
    // Held until the rotor shows the hold.
    void holdRotor(QWidget* rotorBox)
    {
        down(rotorBox, centre(rotorBox));
        EXPECT_TRUE(waitFor([&] { return showsHold(rotorBox); }));
        up(rotorBox, centre(rotorBox));
    }
    // A cell shows nothing: held for twice the hold time.
    void longPressCell(QWidget* cellBox)
    {
        down(cellBox, centre(cellBox));
        QTest::qWait(2 * HoldMs);
        up(cellBox, centre(cellBox));
    }

    void SetUp() override
    {
        ShellWindow::SetUp();
        for (int n = 1; n <= RotorCount; ++n)
            unheld_[n] = rotor(n)->grab().toImage();
    }

    // The rotor looks otherwise than it did before any touch.
    bool showsHold(QWidget* rotorBox)
    {
        return rotorBox->grab().toImage() != unheld_[static_cast<PictureBox*>(rotorBox)->tag()];
    }

    void mouseMoveTo(QPoint at) { QTest::mouseMove(form().windowHandle(), at); }

private:
    OneBased<QImage, RotorCount> unheld_;
};

// Whether Qt hands the rotors the touches themselves or the mouse events it
// makes of touches no widget takes: both reach the game the same way.
enum class Delivery { Touches, MouseFromTouches };

const char* nameOf(Delivery d) { return d == Delivery::Touches ? "Touches" : "MouseFromTouches"; }
void PrintTo(Delivery d, std::ostream* os) { *os << nameOf(d); }

class TouchRotors : public Touch, public ::testing::WithParamInterface<Delivery> {
protected:
    void SetUp() override
    {
        Touch::SetUp();
        if (GetParam() == Delivery::MouseFromTouches)
            for (int n = 1; n <= RotorCount; ++n)
                rotor(n)->setAttribute(Qt::WA_AcceptTouchEvents, false);
    }

    // What the mouse button does to the rotor, taken back at once.
    Cells mouseTurn(int n, Qt::MouseButton button)
    {
        const Cells before = shownCells();
        release(n, button);
        const Cells after = shownCells();
        undoKey();
        EXPECT_EQ(shownCells(), before);
        EXPECT_NE(after, before) << "rotor " << n;
        return after;
    }
};

TEST_P(TouchRotors, ATapTurnsEachRotorLeft)
{
    newGame(Difficulty::Mittel, mixedLayout());
    for (int n = 1; n <= RotorCount; ++n) {
        const Cells left = mouseTurn(n, Qt::LeftButton);
        tap(rotor(n));
        EXPECT_EQ(shownCells(), left) << "rotor " << n;
        undoKey();
    }
    EXPECT_EQ(shownCells(), mixedLayout());
}

TEST_P(TouchRotors, AHoldShowsAtTheHoldTimeAndTurnsRightAtTheLift)
{
    newGame(Difficulty::Mittel, mixedLayout());
    for (int n = 1; n <= RotorCount; ++n) {
        const Cells right = mouseTurn(n, Qt::RightButton);
        ASSERT_FALSE(showsHold(rotor(n)));
        down(rotor(n), centre(rotor(n)));
        QTest::qWait(HoldMs / 2);
        EXPECT_FALSE(showsHold(rotor(n))) << "rotor " << n;
        EXPECT_TRUE(waitFor([&] { return showsHold(rotor(n)); })) << "rotor " << n;
        EXPECT_EQ(shownCells(), mixedLayout()) << "nothing turns before the lift";
        up(rotor(n), centre(rotor(n)) + QPoint(6, -6));
        EXPECT_EQ(shownCells(), right) << "rotor " << n;
        EXPECT_FALSE(showsHold(rotor(n)));
        undoKey();
    }
}

TEST_P(TouchRotors, ARightTurnByTouchIsUndoneAsOneByTheMouse)
{
    struct After {
        QStringList counters;
        Cells cells;
        int cursor;
        bool undo;
        QString clip;
    };
    const auto turnAndUndo = [this](const std::function<void()>& turn) {
        newGame(Difficulty::Mittel, oneTurnLayout());
        turn();
        EXPECT_EQ(shownCells(), oneTurnLayoutTurnedRight());
        undoKey();
        return After{counters(), shownCells(), ScreenCursor::current(), form().UndoEnabled(), clip()};
    };
    const After byMouse = turnAndUndo([this] { release(1, Qt::RightButton); });
    const After byTouch = turnAndUndo([this] { holdRotor(rotor(1)); });
    EXPECT_EQ(byTouch.cells, oneTurnLayout());
    EXPECT_EQ(byTouch.counters, byMouse.counters);
    EXPECT_EQ(byTouch.cursor, byMouse.cursor);
    EXPECT_EQ(byTouch.undo, byMouse.undo);
    EXPECT_EQ(byTouch.clip, byMouse.clip);
}

// A hold that is taken back by leaving the rotor, or a finger that slides
// before the hold: neither turns anything, and the rotor shows nothing after.
TEST_P(TouchRotors, AFingerThatLeavesOrSlidesTurnsNothing)
{
    const auto slideBy = [](int dx) { return QPoint(30 + dx, 30); };
    const struct {
        const char* what;
        bool waitForHold;
        QPoint liftAt;
    } cases[] = {
        {"held, then lifted beside the rotor", true, slideBy(45)},
        {"held, then lifted on the next rotor", true, slideBy(125)},
        {"slid within the rotor before the hold", false, slideBy(20)},
    };
    newGame(Difficulty::Mittel, mixedLayout());
    for (const auto& c : cases) {
        QWidget* t1 = rotor(1);
        down(t1, centre(t1));
        if (c.waitForHold) {
            ASSERT_TRUE(waitFor([&] { return showsHold(t1); })) << c.what;
        }
        moveTo(t1, c.liftAt);
        QTest::qWait(HoldMs + 100);
        EXPECT_EQ(showsHold(t1), c.waitForHold) << c.what << ": a slide shows no hold, a hold stays";
        up(t1, c.liftAt);
        EXPECT_FALSE(showsHold(t1)) << c.what;
        EXPECT_EQ(shownCells(), mixedLayout()) << c.what;
        EXPECT_EQ(counters(), (QStringList{"25", "0", "5"})) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(, TouchRotors, ::testing::Values(Delivery::Touches, Delivery::MouseFromTouches),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

// A finger that stays down, or whose lift went astray, holds no rotor: the
// next finger turns the rotor it taps, and the first one's lift turns nothing.
TEST_F(Touch, TheLatestFingerCounts)
{
    newGame(Difficulty::Mittel, mixedLayout());
    const Cells left = [this] {
        release(2, Qt::LeftButton);
        const Cells turned = shownCells();
        undoKey();
        return turned;
    }();
    down(rotor(1), centre(rotor(1)));
    QTest::touchEvent(&form(), touchScreen()).stationary(0).press(1, centre(rotor(2)), rotor(2));
    QTest::touchEvent(&form(), touchScreen()).stationary(0).release(1, centre(rotor(2)), rotor(2));
    EXPECT_EQ(shownCells(), left);
    up(rotor(1), centre(rotor(1)));
    EXPECT_EQ(shownCells(), left);
    EXPECT_FALSE(showsHold(rotor(1)));
}

TEST_F(Touch, TheMouseHeldTwiceTheHoldTimeStillTurnsLeft)
{
    newGame(Difficulty::Mittel, oneTurnLayout());
    QTest::mousePress(rotor(1), Qt::LeftButton, {}, centre(rotor(1)));
    QTest::qWait(2 * HoldMs);
    EXPECT_FALSE(showsHold(rotor(1)));
    QTest::mouseRelease(rotor(1), Qt::LeftButton, {}, centre(rotor(1)));
    EXPECT_EQ(counters(), (QStringList{"0", "1500", "5"})) << "the left turn solves it";
    EXPECT_EQ(shownCells(), Cells{});
}

TEST_F(Touch, ALongPressOnACellPicksUpAndASecondPutsDown)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    longPressCell(cell(5));
    EXPECT_TRUE(state().PieceSelected);
    EXPECT_EQ(ScreenCursor::current(), 2);
    longPressCell(cell(5));
    EXPECT_FALSE(state().PieceSelected);
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
    EXPECT_FALSE(form().UndoEnabled());
    EXPECT_TRUE(script.seen().empty());
}

// The move cursors belong to the pointer: after a touch no shape stands where
// the finger lifted, until the mouse or a pen moves it again.
TEST_F(Touch, ATouchLeavesNoCursorStandingAPointerBringsItBack)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    mouseMoveTo(QPoint(5, 5));
    ASSERT_NE(form().cursor().shape(), Qt::BlankCursor);
    tap(cell(5));
    EXPECT_EQ(ScreenCursor::current(), 2) << "the game's cursor is still the move cursor";
    EXPECT_EQ(form().cursor().shape(), Qt::BlankCursor);
    mouseMoveTo(QPoint(10, 10));
    EXPECT_EQ(form().cursor().shape(), Qt::BitmapCursor) << "the program's own move cursor";

    tap(cell(5));
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(form().cursor().shape(), Qt::BlankCursor);
    const QPointingDevice pen(QStringLiteral("pen"), 4242, QInputDevice::DeviceType::Stylus,
                              QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 2);
    QMouseEvent hover(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), form().mapToGlobal(QPointF(20, 20)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier, Qt::MouseEventSynthesizedByQt, &pen);
    QApplication::sendEvent(form().windowHandle(), &hover);
    EXPECT_EQ(form().cursor().shape(), Qt::ArrowCursor) << "a hovering pen shows where it points";
}

// Dealt so that only a swap and a right turn win within two moves.
TEST_F(Touch, ARoundIsWonByTouchAlone)
{
    newGame(Difficulty::Leicht, swapThenRightTurnLayout());
    tap(cell(4));
    tap(cell(7));
    EXPECT_EQ(counters(), (QStringList{"29", "0", "5"}));
    holdRotor(rotor(1));
    EXPECT_EQ(shownCells(), Cells{});
    EXPECT_EQ(counters(), (QStringList{"0", "680", "5"}));
    EXPECT_TRUE(widget("bweiter")->isVisible());
    EXPECT_TRUE(script.seen().empty());
}

} // namespace
} // namespace tarv::test
