#pragma once

#include "game/piececolor.h"

namespace tarv {

// The only way the board reaches the window.
class BoardDisplay {
public:
    virtual ~BoardDisplay() = default;
    virtual void ShowCell(int cell, PieceColor color) = 0;
    virtual void ShowTargets(const Targets& targetColor) = 0;
    virtual bool CellIsEmpty(int cell) const = 0;
};

} // namespace tarv
