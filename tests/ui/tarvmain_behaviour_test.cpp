// What the main window does when the game drives it and when the player uses it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "game/cursors.h"
#include "ui/Tarvmain.h"
#include "widgets/screencursor.h"

using tarv::Counter;
using tarv::Difficulty;

namespace tarv::test {
namespace {

// Drives a TForm1 through its public calls, its menu actions and synthetic mouse and key input,
// and checks the signals, state, cursor and geometry that come back. Each test gets a fresh form
// from the fixture, so no check mark, counter or hook carries over to the next. Tests that depend
// on the active window, its place or its real size show it first and wait; the others work on the
// hidden form. Signals are counted with QSignalSpy, which records only what is emitted after it
// was made.
class MainWindow : public ::testing::Test {
protected:
    QWidget* component(const QString& name) const { return form.findChild<QWidget*>(name); }
    // Reads the text through the Qt property, so the panel's own class need not be known here. The
    // name must exist, because the pointer is used unchecked.
    QString caption(const char* panel) const
    {
        return component(QString::fromLatin1(panel))->property("Caption").toString();
    }
    // The assertion leaves only this helper: if the window never becomes active, the failure is
    // recorded and the calling test still goes on.
    void showActive()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TForm1 form;
};

// In the order of the items array in the first test, so that one index names the same difficulty
// in both: 1 is Mittel and Mittel40Zge1.
const Difficulty AllDifficulties[] = {Difficulty::Leicht, Difficulty::Mittel, Difficulty::Schwer};

// Packs the three check marks into one value, so that a single comparison also catches a second
// item left checked. Mittel alone gives {false, true, false}.
std::vector<bool> checks(const TForm1& form)
{
    return {form.DifficultyChecked(Difficulty::Leicht), form.DifficultyChecked(Difficulty::Mittel),
            form.DifficultyChecked(Difficulty::Schwer)};
}

// Goes through all nine pairs of checked and clicked item. The exclusive group moves the check on
// every trigger; difficultyItemClick has to put it back before it emits the signal, or the marks
// would differ from those taken before.
TEST_F(MainWindow, ClickingADifficultyItemReportsItButChecksNothing)
{
    QAction* items[] = {form.Leicht50Zge1, form.Mittel40Zge1, form.Schwer30Zge1};
    QSignalSpy clicked(&form, &TForm1::difficultyClicked);
    for (Difficulty checked : AllDifficulties) {
        form.CheckDifficulty(checked);
        const std::vector<bool> before = checks(form);
        for (int i = 0; i < 3; ++i) {
            clicked.clear();
            items[i]->trigger();
            EXPECT_EQ(checks(form), before) << "checked " << int(checked) << ", clicked " << i;
            // Must hold before at(0) below, which would be out of range on an empty spy.
            ASSERT_EQ(clicked.size(), 1);
            EXPECT_EQ(clicked.at(0).at(0).value<Difficulty>(), AllDifficulties[i]);
        }
    }
}

TEST_F(MainWindow, CheckingADifficultyUnchecksTheOthers)
{
    // Leicht comes twice on purpose: checking the item that is already checked must leave it
    // checked and not toggle it off.
    const std::pair<Difficulty, std::vector<bool>> cases[] = {
        {Difficulty::Mittel, {false, true, false}},
        {Difficulty::Schwer, {false, false, true}},
        {Difficulty::Leicht, {true, false, false}},
        {Difficulty::Leicht, {true, false, false}},
    };
    EXPECT_EQ(checks(form), (std::vector<bool>{true, false, false}));
    for (const auto& [d, want] : cases) {
        form.CheckDifficulty(d);
        EXPECT_EQ(checks(form), want);
        EXPECT_EQ(form.Leicht50Zge1->isChecked(), want[0]);
        EXPECT_EQ(form.Mittel40Zge1->isChecked(), want[1]);
        EXPECT_EQ(form.Schwer30Zge1->isChecked(), want[2]);
    }
}

// The item starts checked, so the first trigger turns it off and the second turns it on again.
TEST_F(MainWindow, SoundSwitchTogglesOnClick)
{
    form.Soundeffekte1->trigger();
    EXPECT_FALSE(form.Soundeffekte1->isChecked());
    form.Soundeffekte1->trigger();
    EXPECT_TRUE(form.Soundeffekte1->isChecked());
}

TEST_F(MainWindow, UndoShortcutWorksOnlyWhileTheItemIsEnabled)
{
    // Qt runs a shortcut only in the active window; otherwise the key press on the enabled item
    // would do nothing either.
    showActive();
    QSignalSpy undo(form.Zugzurcknehmen1, &QAction::triggered);
    EXPECT_FALSE(form.UndoEnabled());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo.size(), 0);

    form.SetUndoEnabled(true);
    EXPECT_TRUE(form.UndoEnabled());
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo.size(), 1);

    form.SetUndoEnabled(false);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undo.size(), 1);
}

TEST_F(MainWindow, FunctionKeysRunHelpAndProgramInfo)
{
    showActive();
    QSignalSpy help(form.Hilfe2, &QAction::triggered);
    QSignalSpy info(form.Programminfo1, &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClick(&form, Qt::Key_F2);
    // Counted after both keys, so a key that ran the other item as well would show up as a 2.
    EXPECT_EQ(help.size(), 1);
    EXPECT_EQ(info.size(), 1);
}

TEST_F(MainWindow, CountersStartBlankAndShowDecimalText)
{
    for (const char* panel : {"zug", "pkt", "durch", "Panel1"})
        EXPECT_EQ(caption(panel), QString()) << panel;

    // Each counter comes twice, so a new value must replace the old text: Pkt goes from -5 to
    // 12345. Negative values keep their sign, and zero is shown as 0 rather than left blank.
    const std::tuple<Counter, int, const char*, QString> cases[] = {
        {Counter::Zug, 30, "zug", "30"},     {Counter::Pkt, -5, "pkt", "-5"},
        {Counter::Durch, 0, "durch", "0"},   {Counter::Pkt, 12345, "pkt", "12345"},
        {Counter::Zug, -1, "zug", "-1"},     {Counter::Durch, 5, "durch", "5"},
    };
    for (const auto& [counter, value, panel, text] : cases) {
        form.ShowCounter(counter, value);
        EXPECT_EQ(caption(panel), text) << panel << " " << value;
    }
}

TEST_F(MainWindow, ContinueButtonShowsHidesAndReportsClicks)
{
    showActive();
    QWidget* button = component(QStringLiteral("bweiter"));
    QSignalSpy weiter(&form, &TForm1::weiterClicked);
    EXPECT_FALSE(form.WeiterVisible());
    form.SetWeiterVisible(true);
    EXPECT_TRUE(form.WeiterVisible());
    // Stricter than WeiterVisible, which looks only as far as the client area: isVisible also
    // needs the window itself to be shown.
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(weiter.size(), 1);
    form.SetWeiterVisible(false);
    EXPECT_FALSE(form.WeiterVisible());
}

TEST_F(MainWindow, ContinueButtonVisibilityDoesNotDependOnTheWindowBeingShown)
{
    // The form is still hidden here, so a plain isVisible would give false; WeiterVisible asks
    // isVisibleTo the client area instead.
    form.SetWeiterVisible(true);
    EXPECT_TRUE(form.WeiterVisible());
}

TEST_F(MainWindow, LeftClicksOnCellsReportTheirTagAnywhereInTheCell)
{
    showActive();
    QSignalSpy clicks(&form, &TForm1::cellClicked);
    for (int cell = 1; cell <= 16; ++cell) {
        QWidget* box = component(QStringLiteral("p%1").arg(cell));
        // A cell is 35 pixels square: 0 and 34 are its first and last pixel, 17 its middle.
        for (QPoint at : {QPoint(0, 0), QPoint(17, 17), QPoint(34, 34)})
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
        // The right and middle buttons must add nothing, or the total below would exceed 48.
        QTest::mouseClick(box, Qt::RightButton);
        QTest::mouseClick(box, Qt::MiddleButton);
    }
    ASSERT_EQ(clicks.size(), 16 * 3);
    // Each cell gave three signals in a row, so entries 0 to 2 belong to p1 and entry 47 to p16,
    // as 47 / 3 is 15.
    for (int i = 0; i < clicks.size(); ++i)
        EXPECT_EQ(clicks.at(i).at(0).toInt(), i / 3 + 1);
}

TEST_F(MainWindow, AClickCountsOnlyWhenTheButtonComesUpInsideTheCell)
{
    showActive();
    QSignalSpy clicks(&form, &TForm1::cellClicked);
    QWidget* box = component(QStringLiteral("p5"));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
    // The release still goes to p5, but x = 40 lies beyond its last column, 34.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(clicks.size(), 0);
}

// Unlike a cell, a rotor reports every one of the three buttons, and the button travels with the
// tag. Its square is 60 pixels wide, so 59 is the last pixel.
TEST_F(MainWindow, ReleasesOnRotorsReportTagAndButtonOverTheWholeSquare)
{
    showActive();
    QSignalSpy releases(&form, &TForm1::rotorReleased);
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (int rotor = 1; rotor <= 4; ++rotor) {
        QWidget* box = component(QStringLiteral("t%1").arg(rotor));
        for (Qt::MouseButton button : buttons)
            for (QPoint at : {QPoint(0, 0), QPoint(59, 59)}) {
                releases.clear();
                QTest::mouseClick(box, button, {}, at);
                ASSERT_EQ(releases.size(), 1) << rotor;
                EXPECT_EQ(releases.at(0).at(0).toInt(), rotor);
                EXPECT_EQ(releases.at(0).at(1).value<Qt::MouseButton>(), button);
            }
    }
    releases.clear();
    QWidget* t1 = component(QStringLiteral("t1"));
    QTest::mousePress(t1, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(t1, Qt::LeftButton, {}, QPoint(70, 30));
    EXPECT_EQ(releases.size(), 0);
}

TEST_F(MainWindow, ScreenCursorGoesThroughTheProgramsCursor)
{
    for (int number : {tarv::cursor::Rotate, tarv::cursor::Hourglass, tarv::cursor::Default}) {
        form.SetScreenCursor(number);
        EXPECT_EQ(form.ScreenCursor(), number);
        // The form keeps no number of its own; both must give the one that was just set.
        EXPECT_EQ(tarv::ScreenCursor::current(), number);
    }
    form.SetScreenCursor(tarv::cursor::Hourglass);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    form.SetScreenCursor(tarv::cursor::Default);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainWindow, ClientAreaStays640By480WhateverSizeTheFrameIsGiven)
{
    form.resize(900, 700); // before the layout has ever placed anything
    showActive();
    EXPECT_EQ(form.centralWidget()->size(), QSize(640, 480));
    EXPECT_EQ(form.centralWidget()->mapTo(&form, QPoint(0, 0)).y(), form.menuBar()->height());
    // Too large, too small and off by a single pixel in width: none of them may change the client
    // area.
    for (QSize size : {QSize(900, 700), QSize(300, 200), QSize(641, 480)}) {
        form.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(form.centralWidget()->size(), QSize(640, 480)) << size.width() << "x" << size.height();
    }
}

// Equal minimum and maximum are what window managers and tiling compositors
// read as "cannot be resized"; they must be the window's own size.
TEST_F(MainWindow, TellsThePlatformItHasOneSize)
{
    showActive();
    // The menu's height is read from the shown window, as it depends on style and font.
    const QSize size(640, 480 + form.menuBar()->height());
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(form.minimumSize(), size);
    EXPECT_EQ(form.maximumSize(), size);
    // The QWindow is what the platform is told about. It exists only once the window has been
    // created, hence the show above.
    EXPECT_EQ(form.windowHandle()->minimumSize(), size);
    EXPECT_EQ(form.windowHandle()->maximumSize(), size);
}

TEST_F(MainWindow, WindowHasItsCaptionAndNoMaximiseButton)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarv V1.0"));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(MainWindow, FirstShowCentresTheWindowOnTheScreen)
{
    showActive();
    const QRect screen = form.screen()->availableGeometry();
    const QPoint offset = form.frameGeometry().center() - screen.center();
    // Centres are whole pixels, so an even size and an odd one can miss each other by one.
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(MainWindow, ActivationRunsTheHook)
{
    int activations = 0;
    // Set before the show, because the first activation comes while showActive waits.
    form.onActivate = [&] { ++activations; };
    showActive();
    EXPECT_EQ(activations, 1);
}

TEST_F(MainWindow, CloseHookMayKeepTheWindowOpen)
{
    showActive();
    int asked = 0;
    bool allow = false;
    // Captures by reference, so changing allow later changes the hook's answer without setting a
    // new one.
    form.onCloseRequest = [&] {
        ++asked;
        return allow;
    };
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    allow = true;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace tarv::test
