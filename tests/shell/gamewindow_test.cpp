// Playing through the real window: clicks on the cells, releases on the
// rotors, Ctrl+Z and the continue button; what the player reads and sees.
#include <QFile>
#include <filesystem>

#include "highscore/highscorelist.h"
#include "shellwindow.h"

namespace tarv::test {
namespace {

// The expected board once a round is solved: shownCells() reports 0 for a cell where the bare wood
// shows.
const Cells NoPieces{};

// Both helpers lean on the board they find: loseGame() needs a stuck deal already lying there,
// which solveRoundThenDealStuck() leaves behind.
class GameWindow : public ShellWindow {
protected:
    // Five lost rounds with the continue button, the sixth ends the game.
    void loseGame()
    {
        // Here passes is the number left before the round is lost. The panel reads 4 after the
        // first loss and 0 after the fifth; the sixth round is still played with 0 left, and max()
        // keeps the expected value from becoming -1.
        for (int passes = 5; passes >= 0; --passes) {
            loseRound();
            ASSERT_EQ(caption("durch"), QString::number(std::max(passes - 1, 0)));
            if (passes == 0)
                break;
            // The deal is queued before the click because the continue button draws the next
            // round's board from the scripted random numbers.
            ASSERT_TRUE(widget("bweiter")->isVisible());
            deal(stuckLayout());
            QTest::mouseClick(widget("bweiter"), Qt::LeftButton);
        }
    }

    // Solves the one-swap deal and goes on to a stuck deal.
    void solveRoundThenDealStuck()
    {
        click(5);
        click(8);
        deal(stuckLayout());
        QTest::mouseClick(widget("bweiter"), Qt::LeftButton);
    }
};

TEST_F(GameWindow, SwapRound)
{
    // Swap phase at the easiest level: the cursor is 0 with empty hands and 2 while a piece is
    // picked up. The counters are moves left, points and passes left.
    newGame(Difficulty::Leicht, oneSwapLayout());
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
    EXPECT_EQ(shownCells(), oneSwapLayout());
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(clip(), QStringLiteral("XY_Achse.avi+"));

    undoKey(); // nothing to take back yet
    QTest::mouseClick(cell(5), Qt::RightButton);
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(shownCells(), oneSwapLayout());

    click(5);
    EXPECT_EQ(ScreenCursor::current(), 2);
    click(5); // put back
    EXPECT_EQ(ScreenCursor::current(), 0);
    click(5);
    click(16); // no partner of cell 5
    // SetUp() cleared the greeting from the script, so the refused swap is the first box counted
    // here.
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, QStringLiteral("Ungültiger Zug"));
    EXPECT_EQ(script.seen()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(script.seen()[0].cursor, 0);
    EXPECT_EQ(ScreenCursor::current(), 0);
    // A refused swap costs no move, drops the picked-up piece and leaves nothing for undo to take
    // back.
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
    EXPECT_FALSE(form().Zugzurcknehmen1->isEnabled());

    click(5);
    click(8);
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
    EXPECT_EQ(shownCells(), NoPieces);
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(clip(), QStringLiteral("Geloest.avi+"));
    EXPECT_TRUE(widget("bweiter")->isVisible());

    deal(stuckLayout());
    QTest::mouseClick(widget("bweiter"), Qt::LeftButton);
    // The next round refills the moves to 30 and keeps the 700 points. A solved round uses up no
    // pass, so 5 remain.
    EXPECT_EQ(counters(), (QStringList{"30", "700", "5"}));
    EXPECT_EQ(shownCells(), stuckLayout());
    EXPECT_FALSE(widget("bweiter")->isVisible());
    EXPECT_EQ(script.seen().size(), 1u);
}

TEST_F(GameWindow, RotorsAndUndo)
{
    // At this level the round starts with 25 moves and a rotor turn. After that turn 24 are left
    // and a swap is due, which the cursor (1, then 0) and the clip both show.
    newGame(Difficulty::Mittel, oneTurnLayout());
    EXPECT_EQ(counters(), (QStringList{"25", "0", "5"}));
    EXPECT_EQ(ScreenCursor::current(), 1);
    EXPECT_EQ(clip(), QStringLiteral("Z_Achse.avi+"));

    click(5); // cells wait in the rotation phase
    undoKey();
    EXPECT_EQ(ScreenCursor::current(), 1);
    EXPECT_EQ(counters(), (QStringList{"25", "0", "5"}));

    release(1, Qt::RightButton); // clockwise: does not solve, but clears the two full groups
    EXPECT_EQ(counters(), (QStringList{"24", "0", "5"}));
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(clip(), QStringLiteral("XY_Achse.avi+"));
    EXPECT_EQ(shownCells(), oneTurnLayoutTurnedRight());

    undoKey();
    // Undo gives the move back (24 to 25) but costs 5 points, and the score may fall below zero: 0
    // becomes -5.
    EXPECT_EQ(counters(), (QStringList{"25", "-5", "5"}));
    EXPECT_EQ(shownCells(), oneTurnLayout());
    EXPECT_EQ(ScreenCursor::current(), 1);
    // No "+" means that the clip is not playing. The comparison is case-sensitive, and after an
    // undo the name is in lower case.
    EXPECT_EQ(clip(), QStringLiteral("z_achse.avi")) << "first frame, still";
    undoKey(); // one level only
    EXPECT_EQ(counters(), (QStringList{"25", "-5", "5"}));

    release(1, Qt::LeftButton);
    // The price of the undo stays in the score: -5 plus 1500 for the solved round makes 1495.
    EXPECT_EQ(counters(), (QStringList{"0", "1495", "5"}));
    EXPECT_EQ(shownCells(), NoPieces);
    EXPECT_TRUE(widget("bweiter")->isVisible());
    EXPECT_TRUE(script.seen().empty());
}

TEST_F(GameWindow, GameOverWithoutPointsOffersNoEntryAndNeinLeavesNoGame)
{
    newGame(Difficulty::Schwer, stuckLayout());
    // The answer has to be set before the last round is lost, because the question opens, and is
    // answered, while loseGame() is still clicking.
    script.answers[QStringLiteral("Neues Spiel?")] = QStringLiteral("&Nein");
    loseGame();

    // The list is compared whole and in order, so a name entry between the two boxes would fail
    // here.
    ASSERT_EQ(script.texts(), (QStringList{QString::fromStdString(lostText(0)), QStringLiteral("Neues Spiel?")}));
    EXPECT_EQ(script.seen()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(script.seen()[1].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(counters(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(shownCells(), stuckLayout());
    EXPECT_FALSE(widget("bweiter")->isVisible());

    // With no game running, neither a cell nor a rotor reacts: nothing is picked up, the board
    // stays and no further box opens.
    click(1);
    release(4, Qt::LeftButton);
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(shownCells(), stuckLayout());
    EXPECT_EQ(script.seen().size(), 2u);
}

TEST_F(GameWindow, GameOverWithPointsEntersTheHighscore)
{
    newGame(Difficulty::Schwer, oneSwapLayout());
    script.answers[QStringLiteral("\"Tester\" übernehmen?")] = QStringLiteral("&Ja");
    script.answers[QStringLiteral("Neues Spiel?")] = QStringLiteral("&Nein");
    // The solved round brings the 2500 points without which no name entry would be offered.
    solveRoundThenDealStuck();
    loseGame();

    EXPECT_EQ(script.texts(), (QStringList{QString::fromStdString(lostText(2500)), QStringLiteral("name"),
                                           QStringLiteral("\"Tester\" übernehmen?"), QStringLiteral("Neues Spiel?")}));
    EXPECT_EQ(counters(), (QStringList{"0", "2500", "0"}));
    // The list is read afresh from the scratch directory, so this checks what was written to disk,
    // not what the window still holds in memory.
    HighscoreList list{std::filesystem::current_path()};
    list.Readscore();
    // The new entry takes first place, and the second still holds the placeholder "leer" with 0
    // points.
    EXPECT_EQ(list.table()[1], (THighscoreEntry{"Tester", 2500}));
    EXPECT_EQ(list.table()[2], (THighscoreEntry{"leer", 0}));
}

// The error is shown where it happens, and the game over goes on to its question.
TEST_F(GameWindow, GameOverWithAnUnreadableHighscoreFileShowsTheErrorAndAsksForANewGame)
{
    newGame(Difficulty::Schwer, oneSwapLayout());
    solveRoundThenDealStuck();
    ASSERT_TRUE(QFile::remove(QStringLiteral("Highscore.arv")));
    // A directory under the file's name cannot be opened as a file, whatever rights the test runs
    // with. The swap comes after the solved round, so the trouble first shows at the game over.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Highscore.arv")));
    script.answers[QStringLiteral("Neues Spiel?")] = QStringLiteral("&Nein");
    loseGame();

    // The error box stands where the name entry would have come, and the question about a new game
    // still follows.
    ASSERT_EQ(script.seen().size(), 3u);
    EXPECT_EQ(script.seen()[0].text, QString::fromStdString(lostText(2500)));
    EXPECT_EQ(script.seen()[1].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(script.seen()[2].text, QStringLiteral("Neues Spiel?"));
    EXPECT_FALSE(state().GameActive);
    click(1);
    EXPECT_EQ(ScreenCursor::current(), 0);
    EXPECT_EQ(script.seen().size(), 3u);
}

} // namespace
} // namespace tarv::test
