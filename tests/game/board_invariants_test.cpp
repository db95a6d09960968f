/*
 * Plays 200 seeded random games of 50 moves each directly against the rules, without the game's
 * phases or move counter, and checks the board after each deal and each move. Pieces leave the
 * board only in whole groups, so a colour is either there exactly four times or gone. Within one
 * build a seed fixes the deal and the moves, so a failing seed can be replayed.
 */
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "game/puzzle.h"
#include "game/tables.h"
#include "recordingdisplay.h"

namespace tarv::test {
namespace {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    int draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

void expectInvariants(const BoardState& s, const RecordingDisplay& display)
{
    std::map<PieceColor, int> counts;
    for (int n = 1; n <= CellCount; ++n) {
        ++counts[s.Board[n]];
        ASSERT_EQ(display.pictures[n], s.Board[n]) << "cell " << n << " not shown";
    }
    // Reading counts[Empty] adds a zero entry when no cell is empty, so a full board passes; the
    // loop below skips that entry.
    ASSERT_EQ(counts[Empty] % 4, 0);
    for (const auto& [color, count] : counts) {
        if (color == Empty)
            continue;
        ASSERT_EQ(count, 4) << "colour " << color;
        ASSERT_NE(std::find(s.TargetColor.begin(), s.TargetColor.end(), color), s.TargetColor.end());
    }
}

// Random play never breaks the counting rules of the board, and every cell
// picture keeps showing the board.
TEST(BoardInvariants, HoldUnderRandomMovesAndClearing)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        BoardState s;
        RecordingDisplay display;
        Rules rules(s, display);
        SetPuzzle(s, random, display);

        std::vector<PieceColor> targets(s.TargetColor.begin(), s.TargetColor.end());
        std::sort(targets.begin(), targets.end());
        ASSERT_EQ(std::adjacent_find(targets.begin(), targets.end()), targets.end());
        ASSERT_GE(targets.front(), FirstColor);
        ASSERT_LE(targets.back(), LastColor);
        expectInvariants(s, display);
        for (int n = 1; n <= CellCount; ++n)
            ASSERT_NE(s.Board[n], Empty);

        for (int move = 0; move < 50; ++move) {
            if (random.draw(2) == 0) {
                // draw(n) gives 0 to n - 1, while cells and rotors count from 1.
                const int a = random.draw(CellCount) + 1;
                const auto& partners = tables::SwapPartners[a];
                rules.Tausche(a, partners[static_cast<std::size_t>(random.draw(static_cast<int>(partners.size())))]);
            } else {
                rules.Drehe(random.draw(RotorCount) + 1, random.draw(2) ? 'l' : 'r');
            }
            // Called after each move, since neither Tausche nor Drehe is expected to clear a
            // finished group itself.
            rules.AllTheSame();
            expectInvariants(s, display);
        }
    }
}

} // namespace
} // namespace tarv::test
