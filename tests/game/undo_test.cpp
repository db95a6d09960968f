/*
 * Plays swaps and rotations on a known layout, takes the last move back and checks the board, the
 * labels, the cursor and the chosen clip. Output to the window lands in one ordered log, so a test
 * that compares log entries clears it just before the undo. The last test instead looks for the
 * order of the on and off entries after the round has ended or a new puzzle has been dealt.
 */
#include "gamefixture.h"
#include "game/cursors.h"

namespace tarv::test {
namespace {

using Entries = std::vector<std::string>;

class Undo : public GameFixture {};

TEST_F(Undo, AfterASwapTheSwapPhaseIsDueAgainWithAStillClip)
{
    newGame(Difficulty::Leicht, stuckLayout());
    swapCells(3, 6);
    log.clear();
    game.Zugzurcknehmen1Click();
    Entries expected = {"undo off"};
    for (int n = 1; n <= CellCount; ++n)
        expected.push_back("cell" + std::to_string(n) + "=" + std::to_string(stuckLayout()[n]));
    // An undo costs five points, so 0 becomes -5, while the move itself is given back and the
    // count reads 30 again. The whole log is compared, so an additional entry or another order
    // fails too.
    expected.insert(expected.end(), {"pkt=-5", "zug=30", "cursor 0", "select xy_achse.avi"});
    EXPECT_EQ(log, expected);
    EXPECT_EQ(game.board().Board, stuckLayout());
    EXPECT_FALSE(window.undo);
}

TEST_F(Undo, WithAPiecePickedUpAfterARotation)
{
    newGame(Difficulty::Mittel, stuckLayout());
    game.t1MouseUp(1, MouseButton::Left);
    game.p1Click(5);
    ASSERT_EQ(window.cursorNumber, cursor::MovePiece);
    log.clear();
    game.Zugzurcknehmen1Click();
    EXPECT_EQ(Entries(log.begin(), log.begin() + 2), (Entries{"undo off", "cursor 0"}));
    EXPECT_EQ(Entries(log.end() - 4, log.end()), (Entries{"pkt=-5", "zug=25", "cursor 1", "select z_achse.avi"}));
    EXPECT_FALSE(game.state().PieceSelected);
    EXPECT_EQ(game.board().Board, stuckLayout());
    EXPECT_TRUE(entries("sound").empty());
}

TEST_F(Undo, BringsBackAGroupTheMoveCleared)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    swapCells(1, 2);
    // Shows that the swap really cleared a group. Without it, the board check below would also
    // hold if the swap had done nothing.
    ASSERT_EQ(game.board().Board[12], Empty);
    game.Zugzurcknehmen1Click();
    EXPECT_EQ(game.board().Board, oneSwapLayout());
    EXPECT_FALSE(display.CellIsEmpty(12));
}

TEST_F(Undo, OnceOnlyUntilTheNextMoveAndTheScoreMayGoNegative)
{
    newGame(Difficulty::Leicht, stuckLayout());
    swapCells(1, 2);
    ASSERT_TRUE(window.undo);
    game.Zugzurcknehmen1Click();
    EXPECT_FALSE(window.undo);
    EXPECT_EQ(window.pkt, "-5");
    swapCells(1, 2);
    EXPECT_TRUE(window.undo);
    game.Zugzurcknehmen1Click();
    EXPECT_EQ(window.pkt, "-10");
    EXPECT_EQ(window.zug, "30");
}

TEST_F(Undo, IsNotAvailableOnceTheRoundHasEndedOrANewPuzzleIsDealt)
{
    struct Case {
        std::string name;
        std::function<void(GameFixture&, Game&)> act;
    };
    const std::vector<Case> cases = {
        {"solved", [](GameFixture& f, Game&) { f.swapCells(5, 8); }},
        {"lost", [](GameFixture& f, Game& g) {
             g.state().MovesLeft = 2;
             f.swapCells(1, 2);
             f.nextDeal(stuckLayout());
             g.t1MouseUp(4, MouseButton::Left);
         }},
        {"new game", [](GameFixture& f, Game& g) {
             f.swapCells(1, 2);
             f.nextDeal(stuckLayout());
             g.Neu1Click();
         }},
        {"next round", [](GameFixture& f, Game& g) {
             f.swapCells(5, 8);
             f.nextDeal(stuckLayout());
             g.bweiterClick();
         }},
        {"difficulty", [](GameFixture& f, Game& g) {
             f.swapCells(1, 2);
             f.nextDeal(stuckLayout());
             g.Schwer30Zge1Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two cases that swap 5 and 8 need the layout this swap solves.
        newGame(Difficulty::Leicht, c.name == "solved" || c.name == "next round" ? oneSwapLayout() : stuckLayout());
        c.act(*this, game);
        EXPECT_FALSE(window.undo);
        // In reverse, a smaller position means a later entry: a log ending in "undo on", "undo
        // off" gives 0 < 1. With no "undo off" at all, the search ends at rend and the check
        // fails.
        const auto lastOn = std::find(log.rbegin(), log.rend(), "undo on");
        const auto lastOff = std::find(log.rbegin(), log.rend(), "undo off");
        EXPECT_LT(lastOff, lastOn) << "undo must be switched off after the last move";
    }
}

} // namespace
} // namespace tarv::test
