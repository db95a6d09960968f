/*
 * Checks the fixed layout tables against the geometry of the board, a diamond of 16 cells in seven
 * rows, and against each other. The swap partners are worked out anew from the positions in the
 * rows, so a wrong entry in that table cannot slip through. Rotors are then checked against the
 * partner relation, and the target groups must split the board without gaps or overlaps.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/tables.h"

namespace tarv::test {
namespace {

bool partners(int a, int b)
{
    const auto& p = tables::SwapPartners[a];
    return std::find(p.begin(), p.end(), b) != p.end();
}

TEST(BoardTables, RowsNumberTheCellsInReadingOrder)
{
    int expected = 1;
    const int lengths[] = {1, 2, 3, 4, 3, 2, 1};
    for (int row = 1; row <= 7; ++row) {
        ASSERT_EQ(static_cast<int>(tables::CellRows[row].size()), lengths[row - 1]);
        for (int cell : tables::CellRows[row])
            EXPECT_EQ(cell, expected++);
    }
}

TEST(BoardTables, SwapPartnersAreSymmetricDiagonalNeighbours)
{
    // Rebuild the relation from the geometry: one row apart, half a step sideways.
    auto place = [](int cell, int& row, double& x) {
        for (int r = 1; r <= 7; ++r) {
            const auto& cells = tables::CellRows[r];
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == cell) {
                    row = r;
                    // Measured from the middle of the row: four cells lie at -1.5, -0.5, 0.5 and
                    // 1.5, three cells at -1, 0 and 1. Diagonal neighbours are thus exactly 0.5
                    // apart, and halves are exact in a double, so == is reliable.
                    x = static_cast<double>(i) - (cells.size() - 1) / 2.0;
                }
        }
    };
    int pairs = 0;
    for (int a = 1; a <= CellCount; ++a) {
        for (int b = 1; b <= CellCount; ++b) {
            int ra = 0, rb = 0;
            double xa = 0, xb = 0;
            place(a, ra, xa);
            place(b, rb, xb);
            const bool diagonal = std::abs(ra - rb) == 1 && std::abs(xa - xb) == 0.5;
            EXPECT_EQ(partners(a, b), diagonal) << a << " " << b;
            EXPECT_EQ(partners(a, b), partners(b, a)) << a << " " << b;
            // The condition a < b counts each pair once although the loops visit it from both
            // ends.
            pairs += partners(a, b) && a < b;
        }
    }
    // Between a row of n cells and one of n + 1 there are 2n diagonals: 2 + 4 + 6 + 6 + 4 + 2 =
    // 24.
    EXPECT_EQ(pairs, 24);
    for (int corner : {1, 7, 10, 16})
        EXPECT_EQ(tables::SwapPartners[corner].size(), 2u);
    for (int inner : {5, 8, 9, 12})
        EXPECT_EQ(tables::SwapPartners[inner].size(), 4u);
}

TEST(BoardTables, EveryRotorTurnsBetweenPartners)
{
    for (int r = 1; r <= RotorCount; ++r) {
        const auto& rotor = tables::Rotors[r];
        for (int side : {rotor.west, rotor.east}) {
            EXPECT_TRUE(partners(rotor.north, side)) << "rotor " << r;
            EXPECT_TRUE(partners(rotor.south, side)) << "rotor " << r;
        }
        // Compared as sets, because the redraw order differs from rotor to rotor.
        std::set<int> shown(rotor.shown.begin(), rotor.shown.end());
        EXPECT_EQ(shown, (std::set<int>{rotor.north, rotor.west, rotor.east, rotor.south}));
    }
}

TEST(BoardTables, TargetGroupsCoverEveryCellOnce)
{
    // A multiset keeps repeats, so a cell in two groups counts 2 and a forgotten one 0.
    std::multiset<int> covered;
    for (int g = 1; g <= GroupCount; ++g)
        covered.insert(tables::TargetGroups[g].begin(), tables::TargetGroups[g].end());
    for (int cell = 1; cell <= CellCount; ++cell)
        EXPECT_EQ(covered.count(cell), 1u) << cell;
}

} // namespace
} // namespace tarv::test
