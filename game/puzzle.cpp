/*
 * Deals by drawing again until a draw fits: first four different colours, then a free cell for
 * each piece. The display is told only after the whole deal is settled.
 */
#include "game/puzzle.h"

#include <algorithm>

namespace tarv {

void SetPuzzle(BoardState& s, RandomSource& random, BoardDisplay& display)
{
    s.TargetColor.fill(Empty);
    s.Board.fill(Empty);

    // Entries not chosen yet hold 0 and never match a drawn colour.
    for (int g = 1; g <= GroupCount; ++g) {
        PieceColor c;
        do {
            c = random.draw(ColorCount) + 1;
        } while (std::find(s.TargetColor.begin(), s.TargetColor.end(), c) != s.TargetColor.end());
        s.TargetColor[g] = c;
    }

    // Four groups of four pieces fill the 16 cells exactly, so even the last piece finds one free
    // cell; a further piece would loop for ever.
    for (int g = 1; g <= GroupCount; ++g) {
        for (int piece = 0; piece < 4; ++piece) {
            int n;
            do {
                n = random.draw(CellCount) + 1;
            } while (s.Board[n] != Empty);
            s.Board[n] = s.TargetColor[g];
        }
    }

    for (int n = 1; n <= CellCount; ++n)
        display.ShowCell(n, s.Board[n]);
    display.ShowTargets(s.TargetColor);
}

} // namespace tarv
