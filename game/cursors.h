#pragma once

namespace tarv::cursor {

// Screen cursor numbers.
inline constexpr int Default = 0;
inline constexpr int Hourglass = -11;
inline constexpr int Rotate = 1;    // crRotate
inline constexpr int MovePiece = 2; // crMovePiece

} // namespace tarv::cursor
