/*
 * Runs the game from a click to the end of a round: input is checked against the current phase,
 * the rules change the board, and AfterMove settles what follows. The parity of the moves left
 * decides the phase, so count, cursor and clip have to change together. A round ends in solved or
 * Lost, which both switch GameActive off and so block moves until the next deal. The rules object
 * works on the same board data by reference, while the window holds the chosen difficulty and
 * whether undo is available.
 */
#include "game/game.h"

#include <string>

#include "game/cursors.h"
#include "game/difficulty.h"
#include "game/gamewindow.h"
#include "game/movekind.h"
#include "game/puzzle.h"
#include "game/scorekeeper.h"
#include "game/soundkinds.h"
#include "game/tables.h"

namespace tarv {
namespace {

// Swaps fall on even counts and rotations on odd ones, so each counted move hands over to the
// other kind.
bool swapPhase(int movesLeft) { return movesLeft % 2 == 0; }
bool rotationPhase(int movesLeft) { return movesLeft % 2 == 1; }

} // namespace

Game::Game(BoardDisplay& display, GameWindow& window, ScoreKeeper& scores, RandomSource& random)
    : display_(display), window_(window), scores_(scores), random_(random), rules_(b_, display)
{
}

Difficulty Game::difficulty() const
{
    for (Difficulty d : {Difficulty::Mittel, Difficulty::Schwer})
        if (window_.DifficultyChecked(d))
            return d;
    return Difficulty::Leicht;
}

void Game::setMovesLeft(int value)
{
    g_.MovesLeft = value;
    window_.ShowCounter(Counter::Zug, value);
}

void Game::setPoints(int value)
{
    g_.Points = value;
    window_.ShowCounter(Counter::Pkt, value);
}

void Game::setPasses(int value)
{
    g_.Passes = value;
    window_.ShowCounter(Counter::Durch, value);
}

// Moves, clip and cursor of a fresh round: the move count's parity says
// which kind of move opens it.
void Game::startRound()
{
    // Mittel has 25 moves and opens with a rotation; Leicht with 30 and Schwer with 20 open with a
    // swap.
    const int moves = rulesFor(difficulty()).movesPerRound;
    g_.MovesLeft = moves;
    if (swapPhase(moves)) {
        window_.XY();
        window_.SetScreenCursor(cursor::Default);
    } else {
        window_.Z();
        window_.SetScreenCursor(cursor::Rotate);
    }
    window_.ShowCounter(Counter::Zug, g_.MovesLeft);
}

// Undo never reaches across a deal: an old board under new target colours
// could never be cleared.
void Game::dealPuzzle()
{
    window_.SetUndoEnabled(false);
    SetPuzzle(b_, random_, display_);
}

void Game::startNewGame()
{
    // Otherwise a piece picked up in the old game would turn the first click of the new one into a
    // second click.
    g_.PieceSelected = false;
    startRound();
    setPoints(0);
    setPasses(5);
    dealPuzzle();
    g_.GameActive = true;
}

void Game::Neu1Click()
{
    startNewGame();
    if (window_.WeiterVisible())
        window_.SetWeiterVisible(false);
}

// Continues after a finished round with points and passes kept, where startNewGame resets both.
void Game::bweiterClick()
{
    startRound();
    window_.SetWeiterVisible(false);
    dealPuzzle();
    g_.GameActive = true;
}

void Game::changeDifficulty(Difficulty d)
{
    if (window_.DifficultyChecked(d))
        return;
    if (g_.Points != 0 &&
        !window_.WarningYesNo("Mit dem Ändern des Schwierigkeitsgrades wird ein neues Spiel begonnen. Fortfahren?"))
        return;
    // This has to come before the new game, because startRound reads the difficulty back from the
    // window.
    window_.CheckDifficulty(d);
    Neu1Click();
}

void Game::AfterMove(MoveKind kind)
{
    // The order matters: groups are cleared before the board is tested for empty, and that test
    // comes before the count, so clearing the last piece with the final move still wins.
    rules_.AllTheSame();
    setMovesLeft(g_.MovesLeft - 1);
    if (rules_.AllesLeer()) {
        solved();
    } else if (g_.MovesLeft <= 0) {
        Lost();
    } else if (kind == MoveKind::Swap) {
        window_.SetScreenCursor(cursor::Rotate);
        window_.Z();
    } else {
        window_.SetScreenCursor(cursor::Default);
        window_.Krach(sound::Turn, true);
        window_.XY();
    }
}

// A finished round cannot be reopened by undo.
void Game::solved()
{
    window_.SetUndoEnabled(false);
    window_.SetScreenCursor(cursor::Hourglass);
    g_.GameActive = false;
    window_.Geloest();
    window_.Krach(sound::Victory, true);
    const DifficultyRules rules = rulesFor(difficulty());
    setPoints(g_.Points + rules.basePoints);
    // The loop includes 0, so there is one bonus step more than moves left. On Leicht with 3 moves
    // left, that is 100 + 4 * 20 = 180 points; solving with the last move still earns one step.
    for (int k = g_.MovesLeft; k >= 0; --k) {
        setMovesLeft(k);
        setPoints(g_.Points + rules.bonusStep);
    }
    window_.SetWeiterVisible(true);
    window_.SetScreenCursor(cursor::Default);
}

void Game::Lost()
{
    window_.SetUndoEnabled(false);
    g_.GameActive = false;
    window_.SetScreenCursor(cursor::Default);
    window_.Hoppla();
    window_.Krach(sound::Hoppla, true);
    // A pass pays for a lost round and keeps the points. Starting from 5, five losses can be
    // continued and the sixth ends the game.
    if (g_.Passes > 0) {
        setPasses(g_.Passes - 1);
        window_.SetWeiterVisible(true);
        return;
    }
    window_.InformationBox("Leider haben Sie das Spiel verloren. Sie haben insgesamt " + std::to_string(g_.Points) +
                           " Punkte erspielt.");
    scores_.Checkscore(g_.Points);
    // After a no, GameActive stays false and board clicks do nothing until a new game is started.
    if (window_.ConfirmationYesNo("Neues Spiel?"))
        startNewGame();
}

// Must run before the board changes. There is a single snapshot, so only the latest move can be
// taken back, including the groups it cleared.
void Game::saveUndoSnapshot()
{
    b_.UndoBoard = b_.Board;
    if (!window_.UndoEnabled())
        window_.SetUndoEnabled(true);
}

void Game::p1Click(int cell)
{
    if (!g_.GameActive || !swapPhase(g_.MovesLeft))
        return;
    if (!g_.PieceSelected) {
        if (display_.CellIsEmpty(cell))
            return;
        g_.PieceSelected = true;
        window_.SetScreenCursor(cursor::MovePiece);
        window_.Krach(sound::Select, true);
        b_.SelectedCell = cell;
        rules_.LegalMoves();
        return;
    }
    // The second click drops the selection wherever it lands. Only a legal target counts as a
    // move; the same cell or an illegal one leaves the board, the count and the undo snapshot
    // alone.
    g_.PieceSelected = false;
    window_.Krach(sound::Change, true);
    window_.SetScreenCursor(cursor::Default);
    g_.ClickedCell = cell;
    if (g_.ClickedCell == b_.SelectedCell) {
        window_.SetScreenCursor(cursor::Default);
        window_.Krach(sound::Undo, true);
    } else if (b_.LegalTarget[g_.ClickedCell]) {
        saveUndoSnapshot();
        rules_.Tausche(b_.SelectedCell, g_.ClickedCell);
        AfterMove(MoveKind::Swap);
    } else {
        window_.ShowMessage("Ungültiger Zug");
    }
}

void Game::t1MouseUp(int rotor, MouseButton button)
{
    if (!g_.GameActive || !rotationPhase(g_.MovesLeft) || rotor < 1 || rotor > RotorCount)
        return;
    const tables::Rotor& r = tables::Rotors[rotor];
    // One piece among the four cells is enough; turning an empty rotor would cost a move and
    // change nothing.
    const bool anyPiece = !display_.CellIsEmpty(r.north) || !display_.CellIsEmpty(r.west) ||
                          !display_.CellIsEmpty(r.east) || !display_.CellIsEmpty(r.south);
    // Only the left and right buttons have a direction; any other button is no move.
    if (!anyPiece || button == MouseButton::Other)
        return;
    const char direction = button == MouseButton::Left ? 'l' : 'r';
    saveUndoSnapshot();
    rules_.Drehe(rotor, direction);
    AfterMove(MoveKind::Rotation);
}

void Game::Zugzurcknehmen1Click()
{
    b_.Board = b_.UndoBoard;
    window_.SetUndoEnabled(false);
    // Putting the piece down must come before the switch below, which has no case for the
    // MovePiece cursor. For example, after a rotation from 21 to 20 and a pick-up, the cursor goes
    // to Default here and then to Rotate, matching the restored count of 21.
    if (g_.PieceSelected) {
        g_.PieceSelected = false;
        window_.SetScreenCursor(cursor::Default);
    }
    for (int n = 1; n <= CellCount; ++n)
        display_.ShowCell(n, b_.Board[n]);
    // Taking a move back costs 5 points, and the returned move also restores the parity of the
    // phase before it.
    setPoints(g_.Points - 5);
    setMovesLeft(g_.MovesLeft + 1);
    // The cursor tells which kind of move was due; undo flips it.
    switch (window_.ScreenCursor()) {
    case cursor::Rotate:
        window_.SetScreenCursor(cursor::Default);
        window_.SelectClip("xy_achse.avi");
        break;
    case cursor::Default:
        window_.SetScreenCursor(cursor::Rotate);
        window_.SelectClip("z_achse.avi");
        break;
    default:
        break;
    }
}

} // namespace tarv
