#pragma once

#include <array>
#include <span>

#include "game/piececolor.h"

// The shape of the board, as data. Every number here is a cell number (1..16).
namespace tarv::tables {

namespace detail {
inline constexpr int r1[] = {1}, r2[] = {2, 3}, r3[] = {4, 5, 6}, r4[] = {7, 8, 9, 10}, r5[] = {11, 12, 13},
                     r6[] = {14, 15}, r7[] = {16};
inline constexpr int c1[] = {2, 3}, c2[] = {1, 4, 5}, c3[] = {1, 5, 6}, c4[] = {2, 7, 8}, c5[] = {2, 3, 8, 9},
                     c6[] = {3, 9, 10}, c7[] = {4, 11}, c8[] = {4, 5, 11, 12}, c9[] = {5, 6, 12, 13},
                     c10[] = {6, 13}, c11[] = {7, 8, 14}, c12[] = {8, 9, 14, 15}, c13[] = {9, 10, 15},
                     c14[] = {11, 12, 16}, c15[] = {12, 13, 16}, c16[] = {14, 15};
} // namespace detail

// The diamond, top to bottom; cells run left to right within a row.
inline constexpr OneBased<std::span<const int>, 7> CellRows = {
    detail::r1, detail::r2, detail::r3, detail::r4, detail::r5, detail::r6, detail::r7};

// Cells touching diagonally: one row up or down, half a step to either side.
inline constexpr OneBased<std::span<const int>, CellCount> SwapPartners = {
    detail::c1,  detail::c2,  detail::c3,  detail::c4,  detail::c5,  detail::c6,  detail::c7,  detail::c8,
    detail::c9,  detail::c10, detail::c11, detail::c12, detail::c13, detail::c14, detail::c15, detail::c16};

struct Rotor {
    int north, west, east, south;
    // The order in which a turn shows its cells on the window.
    std::array<int, 4> shown;
};

inline constexpr OneBased<Rotor, RotorCount> Rotors = {
    Rotor{2, 4, 5, 8, {2, 4, 5, 8}},
    Rotor{3, 5, 6, 9, {3, 6, 5, 9}},
    Rotor{8, 11, 12, 14, {12, 11, 14, 8}},
    Rotor{9, 12, 13, 15, {12, 9, 15, 13}},
};

// Groups 1..4 are top, bottom, left and right; cells north, west, east, south.
inline constexpr OneBased<std::array<int, 4>, GroupCount> TargetGroups = {
    std::array<int, 4>{1, 2, 3, 5},
    std::array<int, 4>{12, 14, 15, 16},
    std::array<int, 4>{4, 7, 8, 11},
    std::array<int, 4>{6, 9, 10, 13},
};

} // namespace tarv::tables
