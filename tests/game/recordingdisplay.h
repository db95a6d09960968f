/*
 * Doubles as the board's display in tests: calls are kept in order for checking, and the latest
 * picture of each cell is kept apart. ShowCell feeds both, so the order of drawing and the final
 * look can be checked separately.
 */
#pragma once

#include <utility>
#include <vector>

#include "game/boarddisplay.h"

namespace tarv::test {

// Remembers every call, and answers CellIsEmpty from what it was last shown.
class RecordingDisplay : public BoardDisplay {
public:
    void ShowCell(int cell, PieceColor color) override
    {
        shown.emplace_back(cell, color);
        pictures[cell] = color;
    }
    void ShowTargets(const Targets& t) override { targets.push_back(t); }
    bool CellIsEmpty(int cell) const override { return pictures[cell] == Empty; }

    std::vector<int> shownCells() const
    {
        std::vector<int> cells;
        for (const auto& [cell, color] : shown)
            cells.push_back(cell);
        return cells;
    }
    // Forgets the calls but keeps the pictures, so CellIsEmpty answers as before.
    void clear()
    {
        shown.clear();
        targets.clear();
    }

    std::vector<std::pair<int, PieceColor>> shown;
    std::vector<Targets> targets;
    Cells pictures{};
};

} // namespace tarv::test
