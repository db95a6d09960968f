#pragma once

#include "game/boarddisplay.h"
#include "game/piececolor.h"

namespace tarv {

struct BoardState {
    Cells Board{};
    Targets TargetColor{};
    CellMarks LegalTarget{};
    Cells UndoBoard{};
    int SelectedCell = 0;
};

// The five rule operations. They change only the board data and report every
// changed cell through the display, never reading anything back from it.
class Rules {
public:
    Rules(BoardState& state, BoardDisplay& display) : s_(state), display_(display) {}

    void Tausche(int a, int b);
    void Drehe(int rotor, char direction);
    void AllTheSame();
    bool AllesLeer() const;
    void LegalMoves();

private:
    void show(int cell) { display_.ShowCell(cell, s_.Board[cell]); }

    BoardState& s_;
    BoardDisplay& display_;
};

} // namespace tarv
