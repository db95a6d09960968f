#pragma once

#include "game/board.h"
#include "game/gamewindow.h"
#include "game/movekind.h"
#include "game/random.h"
#include "game/scorekeeper.h"

namespace tarv {

enum class MouseButton { Left, Right, Other };

struct GameState {
    int MovesLeft = 0;
    int Passes = 0;
    int Points = 0;
    int ClickedCell = 0;
    bool PieceSelected = false;
    bool GameActive = false;
    bool FirstActivation = true;
};

// The game flow: rounds, scoring, passes, the two kinds of move and undo.
// It runs inside the window's event handlers and reaches the window only
// through its ports; errors thrown by a port end the handler at that step.
class Game {
public:
    Game(BoardDisplay& display, GameWindow& window, ScoreKeeper& scores, RandomSource& random);

    void Neu1Click();
    void bweiterClick();
    void Leicht50Zge1Click() { changeDifficulty(Difficulty::Leicht); }
    void Mittel40Zge1Click() { changeDifficulty(Difficulty::Mittel); }
    void Schwer30Zge1Click() { changeDifficulty(Difficulty::Schwer); }

    void p1Click(int cell);
    void t1MouseUp(int rotor, MouseButton button);
    void Zugzurcknehmen1Click();

    void AfterMove(MoveKind kind);
    void Lost();

    GameState& state() { return g_; }
    const GameState& state() const { return g_; }
    const BoardState& board() const { return b_; }

private:
    void changeDifficulty(Difficulty d);
    void startNewGame();
    void startRound();
    void dealPuzzle();
    void solved();
    void saveUndoSnapshot();
    Difficulty difficulty() const;
    void setMovesLeft(int value);
    void setPoints(int value);
    void setPasses(int value);

    BoardDisplay& display_;
    GameWindow& window_;
    ScoreKeeper& scores_;
    RandomSource& random_;
    BoardState b_;
    GameState g_;
    Rules rules_;
};

} // namespace tarv
