// A piece in hand where no pointer shows it: picked up by a key or a finger,
// its cell's gold frame lights up until the piece is put down, whichever way
// that happens, and then the cell looks as before; picked up with the mouse,
// whose cursor says it, the board looks as it did. A screen reader hears of
// every pick-up.
#include <QAccessible>
#include <QPointingDevice>
#include <functional>

#include "shellwindow.h"

namespace tarv::test {
namespace {

enum class Hand { Key, Finger, Mouse };
const char* nameOf(Hand h) { return h == Hand::Key ? "key" : h == Hand::Finger ? "finger" : "mouse"; }

// Where the keys lead from cell 12 on the board and back again.
struct Path {
    std::vector<Qt::Key> there, back;
};

class PieceInHand : public ShellWindow {
protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate();
        QTest::keyClick(form().windowHandle(), k, modifiers);
    }
    void keys(const std::vector<Qt::Key>& ks)
    {
        for (Qt::Key k : ks)
            key(k);
    }
    void tap(QWidget* w)
    {
        static QPointingDevice* const screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        QTest::touchEvent(&form(), screen).press(0, w->rect().center(), w);
        QTest::touchEvent(&form(), screen).release(0, w->rect().center(), w);
    }

    // Presses cell n with the hand; keys start and end on cell 12.
    void press(Hand hand, int n)
    {
        static const std::map<int, Path> paths = {
            {12, {}},
            {15, {{Qt::Key_Right, Qt::Key_Down}, {Qt::Key_Up, Qt::Key_Left}}},
            {16, {{Qt::Key_Down}, {Qt::Key_Up}}},
        };
        switch (hand) {
        case Hand::Key:
            keys(paths.at(n).there);
            key(Qt::Key_Space);
            keys(paths.at(n).back);
            break;
        case Hand::Finger:
            tap(cell(n));
            break;
        case Hand::Mouse:
            click(n);
            break;
        }
    }

    // A round of the stuck deal with a move to take back, the swap phase due
    // and, for the keys, the frame on cell 12; no move changes the board.
    void readyOnCell12(Hand hand)
    {
        newGame(Difficulty::Leicht, stuckLayout());
        click(1);
        click(2);
        release(4, Qt::LeftButton);
        if (hand == Hand::Key)
            keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
    }

    // Cell 12 with its frame and the frame's light round it.
    QImage shown12()
    {
        return form().centralWidget()->grab(cell(12)->geometry().adjusted(-16, -16, 16, 16)).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    QString description12()
    {
        return QAccessible::queryAccessibleInterface(cell(12))->text(QAccessible::Description);
    }
};

// Pixels that became much lighter; and whether the middle of the cell, which
// the piece covers, stayed as it was.
int lighter(const QImage& before, const QImage& after)
{
    int n = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            n += qGray(after.pixel(x, y)) - qGray(before.pixel(x, y)) >= 40;
    return n;
}
bool pieceUnchanged(const QImage& before, const QImage& after)
{
    const QRect middle(16 + 11, 16 + 11, 13, 13);
    return before.copy(middle) == after.copy(middle);
}

TEST_F(PieceInHand, AKeyOrAFingerLightsTheCellUntilThePieceIsPutDownAnyWay)
{
    const struct {
        const char* what;
        std::function<void(Hand)> putDown;
    } ways[] = {
        {"put back", [this](Hand h) { press(h, 12); }},
        {"swapped with its partner", [this](Hand h) { press(h, 15); }},
        {"refused on a cell that is no partner", [this](Hand h) { press(h, 16); }},
        {"undo", [this](Hand) { key(Qt::Key_Z, Qt::ControlModifier); }},
        {"new game",
         [this](Hand) {
             deal(stuckLayout());
             form().Neu1->trigger();
         }},
        {"another difficulty",
         [this](Hand) {
             deal(stuckLayout());
             form().Mittel40Zge1->trigger();
         }},
    };
    for (Hand hand : {Hand::Key, Hand::Finger})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(nameOf(hand)) + ", " + way.what);
            readyOnCell12(hand);
            const QImage before = shown12();
            press(hand, 12);
            ASSERT_TRUE(state().PieceSelected);
            const QImage held = shown12();
            EXPECT_GT(lighter(before, held), 900);
            EXPECT_TRUE(pieceUnchanged(before, held));
            EXPECT_EQ(description12(), QStringLiteral("rot, aufgenommen"));

            way.putDown(hand);
            EXPECT_FALSE(state().PieceSelected);
            EXPECT_EQ(shown12(), before);
            EXPECT_EQ(description12(), QStringLiteral("rot"));
        }
    const auto refused = std::count_if(script.seen().begin(), script.seen().end(), [](const ModalDriver::Seen& seen) {
        return seen.text == QStringLiteral("Ungültiger Zug");
    });
    EXPECT_EQ(refused, 2);
}

TEST_F(PieceInHand, TheMouseLeavesTheBoardAsItIsAndOnlyTheScreenReaderHears)
{
    readyOnCell12(Hand::Mouse);
    const QImage before = shown12();
    click(12);
    ASSERT_TRUE(state().PieceSelected);
    EXPECT_EQ(ScreenCursor::current(), 2);
    EXPECT_EQ(shown12(), before);
    EXPECT_EQ(description12(), QStringLiteral("rot, aufgenommen"));
    click(12);
    EXPECT_EQ(description12(), QStringLiteral("rot"));
}

// Each pick-up is seen by how it was made: a key's light goes with the piece
// put back by the mouse, and the mouse's next pick-up lights nothing.
TEST_F(PieceInHand, TheLightFollowsTheHandOfEachPickUp)
{
    readyOnCell12(Hand::Mouse);
    const QImage bare = shown12();
    readyOnCell12(Hand::Key);
    press(Hand::Key, 12);
    EXPECT_GT(lighter(bare, shown12()), 900);
    click(12); // also hides the keyboard's frame
    EXPECT_EQ(shown12(), bare);
    click(12);
    EXPECT_EQ(shown12(), bare);
    click(12);
    press(Hand::Finger, 12);
    EXPECT_GT(lighter(bare, shown12()), 900);
}

} // namespace
} // namespace tarv::test
