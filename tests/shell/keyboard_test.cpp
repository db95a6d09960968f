// Playing with the keys alone through the real window: the arrows move the
// frame, Space and Return press like the mouse, and every rule of the mouse
// holds; a round goes on to the next by keys; what a screen reader reads
// before and after the moves.
#include <QAccessible>

#include "shellwindow.h"

namespace tarv::test {
namespace {

class KeyboardPlay : public ShellWindow {
protected:
    // Delivered like a real key press: to the widget with the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate();
        QTest::keyClick(form().windowHandle(), k, modifiers);
    }
    void keys(std::initializer_list<Qt::Key> ks)
    {
        for (Qt::Key k : ks)
            key(k);
    }

    QWidget* frame() { return widget(QStringLiteral("FocusFrame")); }
    QString focused()
    {
        QWidget* w = QApplication::focusWidget();
        return frame()->isVisible() && w ? w->objectName() : QString();
    }
    QString value(const QString& component)
    {
        return QAccessible::queryAccessibleInterface(widget(component))->text(QAccessible::Value);
    }

    QWidget* weiter() { return widget(QStringLiteral("bweiter")); }
    bool framesWeiter() { return frame()->isVisible() && frame()->geometry().contains(weiter()->geometry()); }
    // The swap of cells 5 and 8 that wins the one-swap deal, by keys from the frame on cell 1.
    void winByKeys()
    {
        keys({Qt::Key_Down, Qt::Key_Space, Qt::Key_Left, Qt::Key_Down, Qt::Key_Space});
        ASSERT_TRUE(weiter()->isVisible());
    }
};

TEST_F(KeyboardPlay, TheFrameShowsAtTheFirstArrowAndHidesAtTheNextClick)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    EXPECT_FALSE(frame()->isVisible());
    key(Qt::Key_Space); // nothing framed yet: no pick-up
    EXPECT_FALSE(state().PieceSelected);

    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("p1"));
    EXPECT_TRUE(frame()->geometry().contains(cell(1)->geometry()));
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("p5"));

    QTest::mouseClick(widget(QStringLiteral("Image1")), Qt::LeftButton);
    EXPECT_FALSE(frame()->isVisible());
    key(Qt::Key_Return);
    EXPECT_FALSE(state().PieceSelected);
    key(Qt::Key_Left); // back where it was, not a step on
    EXPECT_EQ(focused(), QStringLiteral("p5"));
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_TRUE(script.seen().empty());
}

TEST_F(KeyboardPlay, SwapAndRefusedSwap)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    keys({Qt::Key_Down, Qt::Key_Down}); // cell 5
    key(Qt::Key_Space);
    EXPECT_EQ(ScreenCursor::current(), 2);
    key(Qt::Key_Space, Qt::ShiftModifier); // a right click on a cell does nothing
    EXPECT_EQ(ScreenCursor::current(), 2);
    key(Qt::Key_Return); // put back
    EXPECT_EQ(ScreenCursor::current(), 0);

    key(Qt::Key_Space);
    keys({Qt::Key_Down, Qt::Key_Down}); // cell 16, no partner of 5
    key(Qt::Key_Space);
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, QStringLiteral("Ungültiger Zug"));
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
    EXPECT_EQ(ScreenCursor::current(), 0);

    keys({Qt::Key_Up, Qt::Key_Up}); // cell 5
    EXPECT_EQ(value("p5"), QStringLiteral("gelb"));
    EXPECT_EQ(value("p8"), QStringLiteral("rot"));
    key(Qt::Key_Space);
    keys({Qt::Key_Left, Qt::Key_Down}); // rotor 1, then cell 8
    EXPECT_EQ(focused(), QStringLiteral("p8"));
    key(Qt::Key_Space);
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
    EXPECT_EQ(shownCells(), Cells{});
    EXPECT_EQ(value("p5"), QStringLiteral("leer"));
    EXPECT_EQ(value("zug"), QStringLiteral("0"));
    EXPECT_EQ(value("pkt"), QStringLiteral("700"));
    EXPECT_TRUE(widget("bweiter")->isVisible());
    EXPECT_EQ(script.seen().size(), 1u);
}

TEST_F(KeyboardPlay, TurnsBothWaysAndUndo)
{
    newGame(Difficulty::Mittel, oneTurnLayout());
    keys({Qt::Key_Down, Qt::Key_Down}); // cell 5
    key(Qt::Key_Space); // cells wait in the rotation phase
    EXPECT_FALSE(state().PieceSelected);
    EXPECT_EQ(ScreenCursor::current(), 1);

    key(Qt::Key_Left); // rotor 1
    EXPECT_EQ(focused(), QStringLiteral("t1"));
    key(Qt::Key_Return, Qt::ShiftModifier); // clockwise, clears the two full groups
    EXPECT_EQ(counters(), (QStringList{"24", "0", "5"}));
    EXPECT_EQ(shownCells(), oneTurnLayoutTurnedRight());
    EXPECT_EQ(value("p4"), QStringLiteral("rot"));
    EXPECT_EQ(value("p6"), QStringLiteral("leer"));
    EXPECT_EQ(value("zug"), QStringLiteral("24"));

    key(Qt::Key_Space); // the swap phase is due: the rotor waits
    EXPECT_EQ(counters(), (QStringList{"24", "0", "5"}));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(counters(), (QStringList{"25", "-5", "5"}));
    EXPECT_EQ(shownCells(), oneTurnLayout());
    EXPECT_EQ(value("p4"), QStringLiteral("gelb"));
    EXPECT_EQ(ScreenCursor::current(), 1);

    key(Qt::Key_Space); // counter-clockwise solves it
    EXPECT_EQ(counters(), (QStringList{"0", "1495", "5"}));
    EXPECT_EQ(shownCells(), Cells{});
    EXPECT_TRUE(script.seen().empty());
}

struct WeiterKey {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool frameBackOnTheBoardFirst;
};

// The button takes the keyboard as it appears; every press key presses it,
// wherever the frame stands, and no cell takes the key. The frame is then
// back on the board where it was, and the board takes keys again.
TEST_F(KeyboardPlay, AnyPressKeyGoesOnToTheNextRoundAndTheFrameComesBack)
{
    const WeiterKey cases[] = {
        {"Return on the button", Qt::Key_Return, Qt::NoModifier, false},
        {"Space on the button", Qt::Key_Space, Qt::NoModifier, false},
        {"keypad Enter, the frame on the board", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space, the frame on the board", Qt::Key_Space, Qt::NoModifier, true},
    };
    for (const WeiterKey& c : cases) {
        SCOPED_TRACE(c.what);
        newGame(Difficulty::Leicht, oneSwapLayout());
        keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}); // cell 1
        winByKeys();
        EXPECT_EQ(QApplication::focusWidget(), weiter());
        EXPECT_TRUE(framesWeiter());
        if (c.frameBackOnTheBoardFirst) {
            key(Qt::Key_Up); // back where it was, not a step on
            EXPECT_EQ(focused(), QStringLiteral("p8"));
        }
        deal(mixedLayout());
        key(c.key, c.modifiers);
        EXPECT_FALSE(weiter()->isVisible());
        EXPECT_EQ(shownCells(), mixedLayout());
        EXPECT_EQ(counters(), (QStringList{"30", "700", "5"}));
        EXPECT_EQ(focused(), QStringLiteral("p8"));
        EXPECT_TRUE(frame()->geometry().contains(cell(8)->geometry()));
        key(Qt::Key_Space);
        EXPECT_TRUE(state().PieceSelected) << "the board takes keys again";
    }
    EXPECT_TRUE(script.seen().empty());
}

// A round played with the mouse: the button has the keyboard for a screen
// reader, but shows no frame; Tab shows it, and goes back and forth.
TEST_F(KeyboardPlay, TabReachesTheButtonAndGoesBackToTheBoard)
{
    newGame(Difficulty::Leicht, stuckLayout());
    key(Qt::Key_Tab); // no button: the frame stays hidden
    EXPECT_FALSE(frame()->isVisible());
    loseRound();
    ASSERT_TRUE(weiter()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), weiter());
    EXPECT_FALSE(frame()->isVisible());

    key(Qt::Key_Tab);
    EXPECT_TRUE(framesWeiter());
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("p1"));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(framesWeiter());
    EXPECT_EQ(QApplication::focusWidget(), weiter());

    deal(stuckLayout());
    key(Qt::Key_Space);
    EXPECT_FALSE(weiter()->isVisible());
    EXPECT_EQ(counters(), (QStringList{"30", "0", "4"}));
    EXPECT_EQ(focused(), QStringLiteral("p1"));
}

TEST_F(KeyboardPlay, ForTheMouseTheButtonLooksAsItAlwaysDid)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    const QRect around = weiter()->geometry().adjusted(-8, -8, 8, 8);
    click(5);
    click(8);
    ASSERT_TRUE(weiter()->isVisible());
    const QImage shown = form().centralWidget()->grab(around).toImage();
    weiter()->clearFocus();
    EXPECT_EQ(form().centralWidget()->grab(around).toImage(), shown) << "no mark of the focus";
    EXPECT_FALSE(frame()->isVisible());
    deal(mixedLayout());
    QTest::mouseClick(weiter(), Qt::LeftButton);
    EXPECT_EQ(shownCells(), mixedLayout());
    EXPECT_FALSE(frame()->isVisible()) << "nor on the board after it";
}

// Qt tells a screen reader where the focus goes, so it hears the button appear.
TEST_F(KeyboardPlay, TheButtonTakesTheFocusAsItAppearsAndAScreenReaderPressesIt)
{
    activate();
    newGame(Difficulty::Leicht, oneSwapLayout());
    click(5);
    click(8);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(weiter());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Weiter"));
    EXPECT_TRUE(button->state().focusable);
    EXPECT_TRUE(button->state().focused);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    deal(mixedLayout());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(!weiter()->isVisible(), 2000);
    EXPECT_EQ(shownCells(), mixedLayout());
}

} // namespace
} // namespace tarv::test
