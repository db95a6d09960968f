#include "ui/heldpiece.h"

#include <QEvent>
#include <QWidget>

#include "game/cursors.h"
#include "ui/boardaccessibility.h"
#include "widgets/picturebox.h"
#include "widgets/pictures.h"
#include "widgets/touchinput.h"

namespace tarv {
namespace {

// The lit frame's picture is this much larger than a cell on every side.
constexpr int LightMargin = 15;

} // namespace

HeldPiece::HeldPiece(QWidget* board, const OneBased<PictureBox*, CellCount>& cells)
    : QObject(board), cells_(cells), light_(new PictureBox(board))
{
    light_->setObjectName(QStringLiteral("HeldFrame"));
    light_->setAttribute(Qt::WA_TransparentForMouseEvents);
    light_->setPicture(loadPicture(QStringLiteral("frame_lit"), board->devicePixelRatioF()));
    light_->hide();
    placeLight(1);
    // Over the background's frame, under the piece.
    light_->stackUnder(cells_[1]);
    for (PictureBox* cell : cells_)
        cell->installEventFilter(this);
}

void HeldPiece::keyPress(int cell)
{
    pressed_ = cell;
    pressedUnseen_ = true;
}

void HeldPiece::cursorChanged(int number)
{
    setHeld(number == cursor::MovePiece ? pressed_ : 0);
}

void HeldPiece::setHeld(int cell)
{
    if (cell == held_)
        return;
    if (held_)
        setAccessiblePickedUp(cells_[held_], false);
    held_ = cell;
    if (held_) {
        placeLight(held_);
        setAccessiblePickedUp(cells_[held_], true);
    }
    light_->setVisible(held_ && pressedUnseen_);
}

void HeldPiece::placeLight(int cell)
{
    light_->setGeometry(cells_[cell]->geometry().adjusted(-LightMargin, -LightMargin, LightMargin, LightMargin));
}

// Seen before the cell makes a click of it, so the game's answer finds it here.
bool HeldPiece::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        pressed_ = static_cast<PictureBox*>(watched)->tag();
        pressedUnseen_ = inputKind(event) == InputKind::Finger;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarv
