/*
 * Carries out swaps and turns on the board array, clears finished groups and marks permitted swap
 * partners, with the tables saying which cells belong together.
 */
#include "game/board.h"

#include <algorithm>

#include "game/tables.h"

namespace tarv {

void Rules::Tausche(int a, int b)
{
    std::swap(s_.Board[a], s_.Board[b]);
    show(a);
    show(b);
}

// With 'l' the colours move counterclockwise (east to north, north to west), with 'r' clockwise.
// North is saved first because both cycles overwrite it at once.
void Rules::Drehe(int rotor, char direction)
{
    if (rotor < 1 || rotor > RotorCount)
        return;
    const tables::Rotor& r = tables::Rotors[rotor];
    Cells& b = s_.Board;
    const PieceColor north = b[r.north];
    if (direction == 'r') {
        b[r.north] = b[r.west];
        b[r.west] = b[r.south];
        b[r.south] = b[r.east];
        b[r.east] = north;
    } else if (direction == 'l') {
        b[r.north] = b[r.east];
        b[r.east] = b[r.south];
        b[r.south] = b[r.west];
        b[r.west] = north;
    }
    for (int cell : r.shown)
        show(cell);
}

void Rules::AllTheSame()
{
    for (int g = 1; g <= GroupCount; ++g) {
        const auto& cells = tables::TargetGroups[g];
        // One cell of another colour, or an empty one, is enough to keep a coloured group on the
        // board.
        const bool complete = std::all_of(cells.begin(), cells.end(),
                                          [&](int c) { return s_.Board[c] == s_.TargetColor[g]; });
        if (!complete)
            continue;
        for (int c : cells) {
            s_.Board[c] = Empty;
            show(c);
        }
    }
}

bool Rules::AllesLeer() const
{
    return std::all_of(s_.Board.begin(), s_.Board.end(), [](PieceColor c) { return c == Empty; });
}

void Rules::LegalMoves()
{
    // Old marks go first, so an invalid selection leaves no legal target.
    s_.LegalTarget.fill(false);
    if (!isCell(s_.SelectedCell))
        return;
    for (int partner : tables::SwapPartners[s_.SelectedCell])
        s_.LegalTarget[partner] = true;
}

} // namespace tarv
