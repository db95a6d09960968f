#pragma once

#include <tuple>
#include <utility>

#include "game/piececolor.h"

// Board layouts with known outcomes, for the game's tests and benchmarks.
namespace tarv::test {

// Targets top, bottom, left, right.
inline const Targets kTargets = {Red, Blue, Yellow, Green};

// Every group already holds its colour: the next move clears the board.
inline Cells solvedLayout()
{
    Cells b{};
    for (int c : {1, 2, 3, 5})
        b[c] = Red;
    for (int c : {12, 14, 15, 16})
        b[c] = Blue;
    for (int c : {4, 7, 8, 11})
        b[c] = Yellow;
    for (int c : {6, 9, 10, 13})
        b[c] = Green;
    return b;
}

// One swap of cells 5 and 8 solves it.
inline Cells oneSwapLayout()
{
    Cells b = solvedLayout();
    std::swap(b[5], b[8]);
    return b;
}

// One left turn of rotor 1 solves it.
inline Cells oneTurnLayout()
{
    Cells b = solvedLayout();
    b[2] = Yellow;
    b[4] = Yellow;
    b[5] = Red;
    b[8] = Red;
    return b;
}

// oneTurnLayout after a right turn of rotor 1: not solved, but the right
// and the bottom group are full and cleared.
inline Cells oneTurnLayoutTurnedRight()
{
    Cells b = oneTurnLayout();
    for (int c : {6, 9, 10, 13, 12, 14, 15, 16})
        b[c] = 0;
    std::tie(b[2], b[5], b[8], b[4]) = std::tuple(b[4], b[2], b[5], b[8]);
    return b;
}

// A swap of cells 4 and 7 and then a right turn of rotor 1 solves it; no
// other swap and turn does, so left turns alone cannot.
inline Cells swapThenRightTurnLayout()
{
    Cells b = solvedLayout();
    std::swap(b[5], b[7]);
    return b;
}

// No group is full and no single turn fills one; every rotor holds three
// colours or more, so its left and its right turn always differ.
inline Cells mixedLayout()
{
    return {Blue, Yellow, Yellow, Green, Green, Red, Blue, Red, Red, Green, Green, Blue, Red, Yellow, Yellow, Blue};
}

// No group holds its own colour, and swapping cells 1 and 2 or turning rotor 4
// (four reds) can never change that: a round that is always lost.
inline Cells stuckLayout()
{
    Cells b{};
    for (int c : {1, 2, 4, 7})
        b[c] = Blue;
    for (int c : {3, 5, 8, 11})
        b[c] = Green;
    for (int c : {12, 15, 9, 13})
        b[c] = Red;
    for (int c : {14, 16, 6, 10})
        b[c] = Yellow;
    return b;
}

} // namespace tarv::test
