#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "game/game.h"
#include "recordingwindow.h"
#include "scriptedrandom.h"

namespace tarv::testing {

// Targets top, bottom, left, right.
inline const Targets kTargets = {Red, Blue, Yellow, Green};

// Every group already holds its colour: the next move clears the board.
inline Cells solvedLayout()
{
    Cells b{};
    for (int c : {1, 2, 3, 5})
        b[c] = Red;
    for (int c : {12, 14, 15, 16})
        b[c] = Blue;
    for (int c : {4, 7, 8, 11})
        b[c] = Yellow;
    for (int c : {6, 9, 10, 13})
        b[c] = Green;
    return b;
}

// One swap of cells 5 and 8 solves it.
inline Cells oneSwapLayout()
{
    Cells b = solvedLayout();
    std::swap(b[5], b[8]);
    return b;
}

// One left turn of rotor 1 solves it.
inline Cells oneTurnLayout()
{
    Cells b = solvedLayout();
    b[2] = Yellow;
    b[4] = Yellow;
    b[5] = Red;
    b[8] = Red;
    return b;
}

// No group holds its own colour, and swapping cells 1 and 2 or turning rotor 4
// (four reds) can never change that: a round that is always lost.
inline Cells stuckLayout()
{
    Cells b{};
    for (int c : {1, 2, 4, 7})
        b[c] = Blue;
    for (int c : {3, 5, 8, 11})
        b[c] = Green;
    for (int c : {12, 15, 9, 13})
        b[c] = Red;
    for (int c : {14, 16, 6, 10})
        b[c] = Yellow;
    return b;
}

class GameFixture : public ::testing::Test {
public:
    // Queues the draws of the next deal.
    void nextDeal(const Cells& layout) { random.append(drawsFor(kTargets, layout)); }

    void newGame(Difficulty d, const Cells& layout)
    {
        window.checked = d;
        nextDeal(layout);
        game.Neu1Click();
        log.clear();
    }

    void swapCells(int from, int to)
    {
        game.p1Click(from);
        game.p1Click(to);
    }

    // One harmless move of whichever kind is due on the stuck layout.
    void stuckMove()
    {
        if (game.state().MovesLeft % 2 == 0)
            swapCells(1, 2);
        else
            game.t1MouseUp(4, MouseButton::Left);
    }

    void loseRound()
    {
        const int moves = game.state().MovesLeft;
        for (int i = 0; i < moves; ++i)
            stuckMove();
    }

    bool logged(const std::string& entry) const
    {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    // The log entries matching a prefix, in order.
    std::vector<std::string> entries(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.rfind(prefix, 0) == 0)
                out.push_back(e);
        return out;
    }

    Log log;
    LoggingDisplay display{log};
    RecordingWindow window{log};
    RecordingScores scores{log};
    ScriptedRandom random{{}};
    Game game{display, window, scores, random};
};

} // namespace tarv::testing
