#pragma once

#include <QObject>

#include "game/onebased.h"
#include "game/piececolor.h"

class QWidget;

namespace tarv {

class PictureBox;

// The piece in hand where no pointer shows it: a piece picked up by a key or
// a finger lights the gold frame of its cell until it is put down, whichever
// way that happens. Picked up with the mouse or a pen, the move cursor says
// it and the board stays as it is. A screen reader hears of every pick-up
// in the cell's description.
class HeldPiece : public QObject {
    Q_OBJECT

public:
    // The frame's light lies on `board` under the cells.
    HeldPiece(QWidget* board, const OneBased<PictureBox*, CellCount>& cells);

    // A key presses the cell; a pointer's press is seen on the cell itself.
    void keyPress(int cell);
    // Follows the game's cursor, which is crMovePiece exactly while a piece is picked up.
    void cursorChanged(int number);
    // The cell whose piece is picked up; 0 for none.
    int cell() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHeld(int cell);
    void placeLight(int cell);

    OneBased<PictureBox*, CellCount> cells_;
    PictureBox* light_;
    int pressed_ = 0;
    bool pressedUnseen_ = false; // no pointer stands where the press was
    int held_ = 0;
};

} // namespace tarv
