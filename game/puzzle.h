#pragma once

#include "game/board.h"
#include "game/random.h"

namespace tarv {

// Deals four distinct target colours and four pieces of each over the board,
// then shows every cell and the four target pictures. Writes nothing else.
void SetPuzzle(BoardState& state, RandomSource& random, BoardDisplay& display);

} // namespace tarv
