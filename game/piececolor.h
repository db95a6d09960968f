/*
 * Gives colours and board positions plain integers, with 0 kept for no piece, so a
 * value-initialised Cells starts out empty.
 */
#pragma once

#include <cstdint>

#include "game/onebased.h"

namespace tarv {

using PieceColor = std::int32_t;

enum : PieceColor {
    Empty = 0,
    Red = 1,
    Blue = 2,
    Yellow = 3,
    Green = 4,
    Orange = 5,
    Aqua = 6,
    Purple = 7,
};

inline constexpr PieceColor FirstColor = Red;
inline constexpr PieceColor LastColor = Purple;
// Must equal LastColor - FirstColor + 1: a draw from 0..6 plus 1 is used directly as a colour.
inline constexpr int ColorCount = 7;

inline constexpr int CellCount = 16;
inline constexpr int GroupCount = 4;
inline constexpr int RotorCount = 4;

using Cells = OneBased<PieceColor, CellCount>;
using Targets = OneBased<PieceColor, GroupCount>;
using CellMarks = OneBased<bool, CellCount>;

inline constexpr bool isCell(int n) { return n >= 1 && n <= CellCount; }

} // namespace tarv
