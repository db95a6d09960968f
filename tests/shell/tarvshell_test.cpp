// Start-up, greeting, help, program information and closing around the real
// main window.
#include <QWidget>
#include <functional>

#include "shell/help.h"
#include "shellwindow.h"

namespace tarv::test {
namespace {

// Once the greeting is answered, the test goes through window switches, a modal window and a
// refused close, any of which could bring the greeting up again, then checks the full list of
// recorded windows.
TEST_F(ShellWindow, GreetsOnceAndStartsTheReadyClipOnlyAfterOk)
{
    ASSERT_EQ(greeting.size(), 1u);
    EXPECT_EQ(greeting[0].probe, QString()) << "no clip while the greeting is up";
    EXPECT_EQ(greeting[0].cursor, 0);
    QTRY_COMPARE_WITH_TIMEOUT(clip(), QStringLiteral("Bereit.avi+"), 5000);

    // Switching to another window and back, and the return from modal windows.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().Highscoreanzeigen1->trigger();
    // The answer has to be in place before close(), which does not return until the question is
    // gone; the driver's timer presses the button meanwhile.
    script.answers[QStringLiteral("Programm beenden?")] = QStringLiteral("&Nein");
    form().close();
    // Leaves time for a repeated greeting to show and be recorded: the driver looks every 5 ms and
    // takes a window only at its second sighting.
    QTest::qWait(100);

    EXPECT_EQ(script.texts(), (QStringList{QStringLiteral("TForm7"), QStringLiteral("Programm beenden?")}));
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(clip(), QStringLiteral("Bereit.avi+"));
}

TEST_F(ShellWindow, HelpAndProgramInformationLeaveTheGameAlone)
{
    // A left turn would solve this layout, so the right turn keeps the round open and costs one
    // move: 25 become 24.
    newGame(Difficulty::Mittel, oneTurnLayout());
    release(1, Qt::RightButton);
    activate();
    const QStringList counted = counters();
    const Cells shown = shownCells();
    ASSERT_EQ(ScreenCursor::current(), 0);
    ASSERT_EQ(counted, (QStringList{"24", "0", "5"}));

    QTest::keyClick(&form(), Qt::Key_F1);
    ASSERT_NE(shell.help().window(), nullptr);
    EXPECT_TRUE(shell.help().window()->isVisible());
    // The help is not modal and stays open, so the main window must be active again before F2;
    // only the modal TForm2 ends up in the record.
    activate();
    QTest::keyClick(&form(), Qt::Key_F2);

    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("TForm2")});
    EXPECT_EQ(counters(), counted);
    EXPECT_EQ(shownCells(), shown);
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(state().MovesLeft, 24);
    EXPECT_TRUE(state().GameActive);
    EXPECT_TRUE(form().Zugzurcknehmen1->isEnabled());
}

// The name serves twice, in failure output through PrintTo and as the test's suffix, so it must be
// unique and made of letters, digits or underscores.
struct CloseWay {
    const char* name;
    std::function<void(TForm1&)> close;
    friend void PrintTo(const CloseWay& w, std::ostream* os) { *os << w.name; }
};

class CloseAnswered : public ShellWindow, public ::testing::WithParamInterface<CloseWay> {};

// The question shows the arrow over the rotation cursor, which comes back.
TEST_P(CloseAnswered, NeinKeepsTheRoundAndItsCursor)
{
    newGame(Difficulty::Mittel, oneTurnLayout());
    // Without a rotation cursor at the start, the 0 seen under the question would prove nothing.
    ASSERT_EQ(ScreenCursor::current(), 1);
    const Cells shown = shownCells();
    script.answers[QStringLiteral("Programm beenden?")] = QStringLiteral("&Nein");

    GetParam().close(form());

    ASSERT_EQ(script.seen().size(), 1u);
    const ModalDriver::Seen& box = script.seen()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Bestätigen"));
    EXPECT_EQ(box.text, QStringLiteral("Programm beenden?"));
    EXPECT_EQ(box.buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(box.cursor, 0);
    EXPECT_EQ(ScreenCursor::current(), 1);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(counters(), (QStringList{"25", "0", "5"}));
    EXPECT_EQ(shownCells(), shown);

    release(1, Qt::LeftButton); // the round goes on: this turn solves it
    EXPECT_EQ(counters(), (QStringList{"0", "1500", "5"}));
}

TEST_P(CloseAnswered, JaClosesTheWindowAndTheHelp)
{
    activate();
    QTest::keyClick(&form(), Qt::Key_F1);
    ASSERT_NE(shell.help().window(), nullptr);
    script.answers[QStringLiteral("Programm beenden?")] = QStringLiteral("&Ja");

    GetParam().close(form());

    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Programm beenden?")});
    EXPECT_FALSE(form().isVisible());
    // The help may be destroyed or merely hidden; the null check comes first so that isVisible()
    // is not called on nothing.
    EXPECT_TRUE(shell.help().window() == nullptr || !shell.help().window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseAnswered,
    ::testing::Values(CloseWay{"CloseRequest", [](TForm1& f) { f.close(); }},
                      CloseWay{"Beenden", [](TForm1& f) { f.Beenden1->trigger(); }}),
    [](const ::testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

// A failing handler ends at its step; the player sees the error and plays on.
TEST_F(ShellWindow, AnErrorFromAHandlerIsShownAndTheGameGoesOn)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    QObject::connect(form().Hilfe2, &QAction::triggered, &form(), [] { throw Error("Gerät kann nicht geöffnet werden"); });
    // Triggered from the event loop, so that the exception reaches the application's error
    // handler; a direct trigger() would throw it into the test body.
    QTimer::singleShot(0, form().Hilfe2, &QAction::trigger);
    QTRY_COMPARE_WITH_TIMEOUT(script.seen().size(), size_t{1}, 5000);
    EXPECT_EQ(script.seen()[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(script.seen()[0].text, QStringLiteral("Gerät kann nicht geöffnet werden"));

    activate();
    // Cells 5 and 8 are the pair this layout has swapped, so the two clicks win the round and
    // prove that input still works.
    click(5);
    click(8);
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
}

} // namespace
} // namespace tarv::test
