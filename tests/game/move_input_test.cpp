/*
 * Tests what clicks on cells and releases on rotors do to the game, and that input out of turn
 * changes nothing. Each test deals a fixed layout with newGame, sends input straight to the game
 * and then looks at the log of calls in their order, the board or the state. The tests rest on the
 * two phases taking turns: Leicht opens in the swap phase with 30 moves, Mittel in the rotation
 * phase with 25, and a counted move hands over to the other phase.
 */
#include <functional>

#include "game/cursors.h"
#include "gamefixture.h"

namespace tarv::test {
namespace {

using Entries = std::vector<std::string>;

class MoveInput : public GameFixture {};

TEST_F(MoveInput, PickUpMarksThePartners)
{
    newGame(Difficulty::Leicht, stuckLayout());
    game.p1Click(12);
    EXPECT_EQ(log, (Entries{"cursor 2", "sound 2"}));
    EXPECT_TRUE(game.state().PieceSelected);
    EXPECT_EQ(game.board().SelectedCell, 12);
    for (int n = 1; n <= CellCount; ++n)
        EXPECT_EQ(game.board().LegalTarget[n], n == 8 || n == 9 || n == 14 || n == 15) << n;
}

TEST_F(MoveInput, SwapOntoAPartnerIsACountedMoveThatOpensTheRotationPhase)
{
    newGame(Difficulty::Leicht, stuckLayout());
    game.p1Click(3);
    log.clear();
    game.p1Click(6);
    // The order counts: the piece is put down and undo enabled before the cells change, then the
    // moves drop from 30 to 29. Cursor 0 ends the move cursor, and cursor 1 follows once the
    // rotation phase is open.
    EXPECT_EQ(log, (Entries{"sound 1", "cursor 0", "undo on", "cell3=3", "cell6=4", "zug=29", "cursor 1", "clip Z"}));
    EXPECT_EQ(game.board().UndoBoard, stuckLayout());
    EXPECT_EQ(game.state().ClickedCell, 6);
    EXPECT_FALSE(game.state().PieceSelected);
}

TEST_F(MoveInput, RotationIsACountedMoveThatOpensTheSwapPhase)
{
    newGame(Difficulty::Mittel, stuckLayout());
    window.undo = true; // already enabled: not enabled again
    game.t1MouseUp(1, MouseButton::Right);
    // Right turns clockwise: west to north, north to east, east to south, south to west.
    EXPECT_EQ(log, (Entries{"cell2=2", "cell4=4", "cell5=2", "cell8=4", "zug=24", "cursor 0", "sound 3", "clip XY"}));
    EXPECT_EQ(game.board().UndoBoard, stuckLayout());
    log.clear();
    // This swap is there to bring back the rotation phase. Cell 2 has just taken the value 2 and
    // cell 1 holds 2 as well, so the board is the same after it and the left turn undoes the right
    // one exactly.
    swapCells(1, 2);
    game.t1MouseUp(1, MouseButton::Left);
    EXPECT_EQ(game.board().Board, stuckLayout());
}

TEST_F(MoveInput, SwapOntoAnEmptyPartnerMovesThePiece)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    swapCells(1, 2);                      // clears the bottom and right groups
    game.t1MouseUp(1, MouseButton::Left); // top and left stay incomplete
    ASSERT_EQ(game.board().Board[6], Empty);
    swapCells(3, 6);
    EXPECT_EQ(game.board().Board[6], Red);
    EXPECT_EQ(game.board().Board[3], Empty);
    EXPECT_TRUE(display.CellIsEmpty(3));
    // Three counted moves, swap, turn and swap, take 30 down to 27: moving onto an empty cell
    // costs as much as an exchange.
    EXPECT_EQ(window.zug, "27");
}

TEST_F(MoveInput, RefusedInputLeavesNoTrace)
{
    struct Case {
        std::string name;
        Difficulty difficulty;
        std::function<void(GameFixture&, Game&)> prepare;
        std::function<void(Game&)> input;
    };
    const std::vector<Case> cases = {
        {"no game", Difficulty::Leicht, [](GameFixture&, Game& g) { g.state().GameActive = false; },
         [](Game& g) { g.p1Click(1); }},
        {"rotor without a game", Difficulty::Mittel, [](GameFixture&, Game& g) { g.state().GameActive = false; },
         [](Game& g) { g.t1MouseUp(1, MouseButton::Left); }},
        {"cell in the rotation phase", Difficulty::Mittel, nullptr, [](Game& g) { g.p1Click(1); }},
        {"rotor in the swap phase", Difficulty::Leicht, nullptr, [](Game& g) { g.t1MouseUp(1, MouseButton::Left); }},
        {"middle button on a rotor", Difficulty::Mittel, nullptr, [](Game& g) { g.t1MouseUp(2, MouseButton::Other); }},
        {"first click on an empty cell", Difficulty::Leicht,
         [](GameFixture& f, Game&) { f.display.ShowCell(7, Empty); }, [](Game& g) { g.p1Click(7); }},
        {"rotor over four empty cells", Difficulty::Mittel,
         [](GameFixture& f, Game&) {
             // Cells 9, 12, 13 and 15 are the ones under rotor 4, so the turn would have nothing
             // to move.
             for (int c : {9, 12, 13, 15})
                 f.display.ShowCell(c, Empty);
         },
         [](Game& g) { g.t1MouseUp(4, MouseButton::Right); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame(c.difficulty, stuckLayout());
        if (c.prepare)
            c.prepare(*this, game);
        // Copied after prepare, with the log cleared after it too, so that the set-up does not
        // count as a trace of the input.
        const GameState before = game.state();
        const BoardState board = game.board();
        log.clear();
        c.input(game);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(game.state().MovesLeft, before.MovesLeft);
        EXPECT_EQ(game.state().PieceSelected, before.PieceSelected);
        EXPECT_EQ(game.board().Board, board.Board);
    }
}

// Picking up and putting back is no move: the count stays at the full 30 and there is nothing to
// undo.
TEST_F(MoveInput, PuttingThePieceBackCountsNothing)
{
    newGame(Difficulty::Leicht, stuckLayout());
    game.p1Click(5);
    log.clear();
    game.p1Click(5);
    EXPECT_EQ(log, (Entries{"sound 1", "cursor 0", "cursor 0", "sound 4"}));
    EXPECT_EQ(game.state().MovesLeft, 30);
    EXPECT_FALSE(game.state().PieceSelected);
    EXPECT_FALSE(window.undo);
}

TEST_F(MoveInput, SecondClickOnANonPartnerIsAnInvalidMove)
{
    for (int target : {16, 11}) { // occupied, then empty
        newGame(Difficulty::Leicht, stuckLayout());
        // ShowCell empties the cell on the display alone. The board keeps its piece, which is why
        // the last check compares with the full stuckLayout for this target too.
        if (target == 11)
            display.ShowCell(11, Empty);
        game.p1Click(5);
        log.clear();
        game.p1Click(target);
        EXPECT_EQ(log, (Entries{"sound 1", "cursor 0", "message Ungültiger Zug"}));
        EXPECT_EQ(game.state().MovesLeft, 30);
        EXPECT_FALSE(game.state().PieceSelected);
        EXPECT_EQ(game.board().Board, stuckLayout());
    }
}

// In the swap phase a rotor release is ignored outright, so the game goes on waiting for the
// second click.
TEST_F(MoveInput, APiecePickedUpStaysPickedUpThroughARotorRelease)
{
    newGame(Difficulty::Leicht, stuckLayout());
    game.p1Click(5);
    log.clear();
    game.t1MouseUp(1, MouseButton::Left);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(game.state().PieceSelected);
}

// The window knows a piece in hand by the move cursor alone, and marks its
// cell by it: the cursor must leave as the piece is put down, whichever way.
TEST_F(MoveInput, TheMoveCursorShowsExactlyWhileAPieceIsPickedUp)
{
    // With 10 points the change of difficulty depends on the player's answer, which window.answers
    // scripts. The deal is laid ready before the click because the new game draws it at once.
    const auto otherDifficulty = [this](bool points, bool answer) {
        if (points)
            game.state().Points = 10;
        window.answers = {answer};
        nextDeal(stuckLayout());
        game.Mittel40Zge1Click();
    };
    const struct {
        const char* what;
        std::function<void()> then;
        bool stillHeld;
    } cases[] = {
        {"put back", [this] { game.p1Click(12); }, false},
        {"swapped with a partner", [this] { game.p1Click(15); }, false},
        {"refused on a cell that is no partner", [this] { game.p1Click(16); }, false},
        {"undo", [this] { game.Zugzurcknehmen1Click(); }, false},
        {"new game",
         [this] {
             nextDeal(stuckLayout());
             game.Neu1Click();
         },
         false},
        {"another difficulty", [&] { otherDifficulty(false, true); }, false},
        {"another difficulty, confirmed", [&] { otherDifficulty(true, true); }, false},
        {"another difficulty, declined", [&] { otherDifficulty(true, false); }, true},
        {"a rotor released", [this] { game.t1MouseUp(4, MouseButton::Left); }, true},
    };
    for (const auto& c : cases) {
        newGame(Difficulty::Leicht, stuckLayout());
        swapCells(1, 2); // a move to take back, and a turn to reach the swap phase again
        game.t1MouseUp(4, MouseButton::Left);
        game.p1Click(12);
        ASSERT_EQ(window.cursorNumber, cursor::MovePiece) << c.what;
        c.then();
        EXPECT_EQ(game.state().PieceSelected, c.stillHeld) << c.what;
        EXPECT_EQ(window.cursorNumber == cursor::MovePiece, c.stillHeld) << c.what;
    }
}

TEST_F(MoveInput, UndoSnapshotHoldsTheBoardBeforeAClearingMove)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    game.state().MovesLeft = 30;
    // Leave one group incomplete so the round goes on after the clearing.
    swapCells(1, 2);
    // The snapshot is from before the swap, not from between swap and clearing, so it holds the
    // swapped pieces in their old places as well as the cleared group.
    EXPECT_EQ(game.board().UndoBoard, oneSwapLayout());
    EXPECT_EQ(game.board().Board[12], Empty); // the bottom group was cleared by the move
    EXPECT_TRUE(window.undo);
}

} // namespace
} // namespace tarv::test
