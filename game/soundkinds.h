#pragma once

namespace tarv::sound {

// Sound kinds of Krach.
inline constexpr unsigned Change = 1;
inline constexpr unsigned Select = 2;
inline constexpr unsigned Turn = 3;
inline constexpr unsigned Undo = 4;
inline constexpr unsigned Victory = 5;
inline constexpr unsigned Hoppla = 6;

} // namespace tarv::sound
