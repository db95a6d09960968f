/*
 * Checks the rules one call at a time on a board set up by hand, with a display that records what
 * it was told to show. The fixture gives each cell its own value, 101 to 116, so a piece in the
 * wrong cell fails a plain comparison. Besides the resulting board, the tests pin the order in
 * which cells are redrawn, and that calls which change nothing in the pictures show nothing.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/board.h"
#include "recordingdisplay.h"

namespace tarv::test {
namespace {

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n = 1; n <= CellCount; ++n)
            state.Board[n] = 100 + n; // distinct values make every move visible
    }
    BoardState state;
    RecordingDisplay display;
    // Must stay below state and display: members are built in the order they are declared, and the
    // rules are handed both.
    Rules rules{state, display};
};

TEST_F(RulesTest, TauscheExchangesAndShowsFirstThenSecond)
{
    // With one side empty the swap is a plain move: 102 goes to cell 5 and cell 2 becomes empty.
    // The order of the arguments is also the order of showing.
    state.Board[5] = Empty;
    rules.Tausche(2, 5);
    EXPECT_EQ(state.Board[2], Empty);
    EXPECT_EQ(state.Board[5], 102);
    EXPECT_EQ(display.shown, (std::vector<std::pair<int, PieceColor>>{{2, Empty}, {5, 102}}));
}

// One turn and its expected outcome. An empty list of moves means that the board stays as it is,
// while the cells in shown are still redrawn.
struct TurnCase {
    int rotor;
    char direction;
    std::vector<std::pair<int, int>> moves; // content moves from -> to
    std::vector<int> shown;
    // GoogleTest finds this by argument-dependent lookup and uses it to name the row in failure
    // messages.
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << "rotor " << c.rotor << " '" << c.direction << "'"; }
};

class DreheTest : public RulesTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(DreheTest, MovesFourCellsAndShowsThemInOrder)
{
    const TurnCase& c = GetParam();
    const Cells before = state.Board;
    rules.Drehe(c.rotor, c.direction);
    // Sources are read from the old board, because the moves form a ring and would overwrite each
    // other. For rotor 1 turning 'r', cell 2 gets 104, cell 5 gets 102, cell 8 gets 105 and cell 4
    // gets 108.
    Cells expected = before;
    for (auto [from, to] : c.moves)
        expected[to] = before[from];
    EXPECT_EQ(state.Board, expected);
    EXPECT_EQ(display.shownCells(), c.shown);
    for (const auto& [cell, color] : display.shown)
        EXPECT_EQ(color, state.Board[cell]);
}

// The last two rows pass letters other than 'l' and 'r'. Case matters, so 'L' turns nothing
// either, yet the four cells of the rotor are shown again.
INSTANTIATE_TEST_SUITE_P(
    EveryRotorBothWays, DreheTest,
    ::testing::Values(TurnCase{1, 'r', {{4, 2}, {2, 5}, {5, 8}, {8, 4}}, {2, 4, 5, 8}},
                      TurnCase{1, 'l', {{5, 2}, {2, 4}, {4, 8}, {8, 5}}, {2, 4, 5, 8}},
                      TurnCase{2, 'r', {{5, 3}, {3, 6}, {6, 9}, {9, 5}}, {3, 6, 5, 9}},
                      TurnCase{2, 'l', {{6, 3}, {3, 5}, {5, 9}, {9, 6}}, {3, 6, 5, 9}},
                      TurnCase{3, 'r', {{11, 8}, {8, 12}, {12, 14}, {14, 11}}, {12, 11, 14, 8}},
                      TurnCase{3, 'l', {{12, 8}, {8, 11}, {11, 14}, {14, 12}}, {12, 11, 14, 8}},
                      TurnCase{4, 'r', {{12, 9}, {9, 13}, {13, 15}, {15, 12}}, {12, 9, 15, 13}},
                      TurnCase{4, 'l', {{13, 9}, {9, 12}, {12, 15}, {15, 13}}, {12, 9, 15, 13}},
                      TurnCase{3, 'x', {}, {12, 11, 14, 8}},
                      TurnCase{1, 'L', {}, {2, 4, 5, 8}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
        const char d = info.param.direction;
        // GoogleTest needs unique names made of letters and digits; the index keeps them unique
        // even if two rows share rotor and direction. The first row becomes Rotor1Right0.
        return "Rotor" + std::to_string(info.param.rotor) + (d == 'l' ? "Left" : d == 'r' ? "Right" : "Unknown") +
               std::to_string(info.index);
    });

TEST_F(RulesTest, UnknownRotorDoesNothingAtAll)
{
    const Cells before = state.Board;
    // 0 and 5 lie just outside the rotors 1 to 4. Unlike an unknown direction, an unknown rotor
    // does not even cause a redraw.
    for (int rotor : {0, 5, -1})
        rules.Drehe(rotor, 'r');
    EXPECT_EQ(state.Board, before);
    EXPECT_TRUE(display.shown.empty());
}

TEST_F(RulesTest, OppositeTurnsAndFourEqualTurnsRestoreTheBoard)
{
    const Cells before = state.Board;
    for (int r = 1; r <= RotorCount; ++r) {
        rules.Drehe(r, 'r');
        rules.Drehe(r, 'l');
        EXPECT_EQ(state.Board, before);
        for (char d : {'l', 'r'}) {
            // A turn moves four cells one step round a ring, so the fourth turn brings each piece
            // home.
            for (int i = 0; i < 4; ++i)
                rules.Drehe(r, d);
            EXPECT_EQ(state.Board, before);
        }
    }
}

TEST_F(RulesTest, AllTheSameClearsEveryCompleteGroupInOrder)
{
    // Each colour belongs to one group of cells: Red to 1, 2, 3, 5, Blue to 12, 14, 15, 16, Green
    // to 4, 7, 8, 11 and Yellow to 6, 9, 10, 13. The Green cells keep the values of the fixture
    // here, so that group must stay too.
    state.TargetColor = {Red, Blue, Green, Yellow};
    for (int c : {1, 2, 3, 5})
        state.Board[c] = Red;
    for (int c : {6, 9, 10, 13})
        state.Board[c] = Yellow;
    for (int c : {12, 14, 15})
        state.Board[c] = Blue; // three of four: kept
    state.Board[16] = Empty;
    rules.AllTheSame();
    for (int c : {1, 2, 3, 5, 6, 9, 10, 13})
        EXPECT_EQ(state.Board[c], Empty) << c;
    for (int c : {12, 14, 15})
        EXPECT_EQ(state.Board[c], Blue) << c;
    EXPECT_EQ(display.shownCells(), (std::vector<int>{1, 2, 3, 5, 6, 9, 10, 13}));
}

TEST_F(RulesTest, AllTheSameKeepsAGroupWithOneWrongPiece)
{
    state.TargetColor = {Red, Blue, Green, Yellow};
    for (int c : {4, 7, 8})
        state.Board[c] = Green;
    // Red is a target colour as well, but not the one of this group, so three Green pieces and a
    // Red one must stay.
    state.Board[11] = Red;
    const Cells before = state.Board;
    rules.AllTheSame();
    EXPECT_EQ(state.Board, before);
    EXPECT_TRUE(display.shown.empty());
}

TEST_F(RulesTest, AllesLeerOnlyForSixteenEmptyCells)
{
    state.Board.fill(Empty);
    EXPECT_TRUE(rules.AllesLeer());
    // Puts a single piece on each cell in turn, so a loop that misses the first or the last cell
    // is caught.
    for (int n = 1; n <= CellCount; ++n) {
        state.Board[n] = Purple;
        EXPECT_FALSE(rules.AllesLeer()) << n;
        state.Board[n] = Empty;
    }
}

TEST_F(RulesTest, LegalMovesMarksExactlyThePartnersOfTheSelection)
{
    struct Case {
        int selected;
        std::vector<int> marked;
    };
    // 0 and 17 lie just outside the board: they mark nothing, but the old marks must still be
    // wiped.
    for (const Case& c : {Case{1, {2, 3}}, Case{12, {8, 9, 14, 15}}, Case{0, {}}, Case{17, {}}}) {
        state.LegalTarget.fill(true); // earlier marks must go
        state.SelectedCell = c.selected;
        rules.LegalMoves();
        for (int n = 1; n <= CellCount; ++n) {
            const bool want = std::find(c.marked.begin(), c.marked.end(), n) != c.marked.end();
            EXPECT_EQ(state.LegalTarget[n], want) << "selected " << c.selected << " cell " << n;
        }
    }
    EXPECT_TRUE(display.shown.empty());
}

} // namespace
} // namespace tarv::test
