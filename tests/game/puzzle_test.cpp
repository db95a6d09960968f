/*
 * Deals boards from scripted draws and checks the result piece by piece. A deal first draws four
 * different target colours, then four free cells for each of them in turn, and draws again
 * whenever a colour or a cell is already taken. Only then are the 16 cells shown in order,
 * followed by the targets.
 */
#include <gtest/gtest.h>

#include "game/puzzle.h"
#include "recordingdisplay.h"
#include "tests/support/scriptedrandom.h"

namespace tarv::test {
namespace {

TEST(SetPuzzle, ScriptedDrawsIncludingRejectedOnesGiveTheExpectedDeal)
{
    // Draws count from 0, colours and cells from 1: a draw of 2 means colour 3 or cell 3.
    ScriptedRandom random({
        2, 2, 0, 6, 0, 4,              // colours 3, (3 again), 1, 7, (1 again), 5
        0, 1, 2, 3,                    // colour 3 on cells 1..4
        0, 4, 5, 6, 7,                 // (cell 1 taken), colour 1 on cells 5..8
        8, 9, 10, 11,                  // colour 7 on cells 9..12
        12, 13, 13, 3, 14, 15,         // (13 and 4 taken) colour 5 on cells 13..16
    });
    BoardState state;
    state.Board.fill(Purple); // leftovers of an earlier round
    state.LegalTarget[3] = true;
    state.UndoBoard[7] = Green;
    state.SelectedCell = 9;
    RecordingDisplay display;

    SetPuzzle(state, random, display);

    // 4 colours, 16 cells and 5 rejected draws make 25; a deal that drew more or fewer would
    // differ here.
    EXPECT_EQ(random.used(), 25u);
    EXPECT_EQ(state.TargetColor, (Targets{Yellow, Red, Purple, Orange}));
    const Cells expected = {Yellow, Yellow, Yellow, Yellow, Red,    Red,    Red,    Red,
                            Purple, Purple, Purple, Purple, Orange, Orange, Orange, Orange};
    EXPECT_EQ(state.Board, expected);

    ASSERT_EQ(display.shown.size(), 16u);
    for (int n = 1; n <= CellCount; ++n)
        EXPECT_EQ(display.shown[static_cast<std::size_t>(n - 1)], std::make_pair(n, expected[n]));
    ASSERT_EQ(display.targets.size(), 1u);
    EXPECT_EQ(display.targets[0], state.TargetColor);

    // Marks, undo board and selection are not part of the deal, so the values set above must
    // survive it.
    CellMarks marks{};
    marks[3] = true;
    EXPECT_EQ(state.LegalTarget, marks);
    Cells undo{};
    undo[7] = Green;
    EXPECT_EQ(state.UndoBoard, undo);
    EXPECT_EQ(state.SelectedCell, 9);
}

TEST(SetPuzzle, ShowsEveryCellAndTargetsLastEvenWhenNothingChanged)
{
    BoardState state;
    RecordingDisplay display;
    // The same draws give the same board twice, and the second deal must still show each cell
    // again.
    for (int round = 0; round < 2; ++round) {
        ScriptedRandom random({0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        display.clear();
        SetPuzzle(state, random, display);
        EXPECT_EQ(display.shownCells(),
                  (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
        EXPECT_EQ(display.targets.size(), 1u);
    }
}

} // namespace
} // namespace tarv::test
