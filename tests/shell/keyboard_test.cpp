// Playing with the keys alone through the real window: the arrows move the
// frame, Space and Return press like the mouse, and every rule of the mouse
// holds; what a screen reader reads before and after the moves.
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

} // namespace
} // namespace tarv::test
