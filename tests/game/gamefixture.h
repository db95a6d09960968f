/*
 * Connects a real game to recording doubles that write into one shared log, and adds helpers to
 * deal a chosen board, play moves and search the log. Tests normally begin with newGame, which
 * clears the log after the deal, so that it holds only what the test itself causes.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "game/game.h"
#include "recordingwindow.h"
#include "tests/support/layouts.h"
#include "tests/support/scriptedrandom.h"

namespace tarv::test {

class GameFixture : public ::testing::Test {
public:
    // Queues the draws of the next deal.
    void nextDeal(const Cells& layout) { random.append(drawsFor(kTargets, layout)); }

    void newGame(Difficulty d, const Cells& layout)
    {
        window.checked = d;
        // Queued first, because Neu1Click draws the deal at once.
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
        // An even count means that a swap is due, an odd one a turn.
        if (game.state().MovesLeft % 2 == 0)
            swapCells(1, 2);
        else
            game.t1MouseUp(4, MouseButton::Left);
    }

    void loseRound()
    {
        // Read once up front: losing the last round may start a new game, which refills the
        // counter and would keep a live condition going.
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

    // Declared first, since the doubles below keep references to it; the game, which uses them
    // all, comes last.
    Log log;
    LoggingDisplay display{log};
    RecordingWindow window{log};
    RecordingScores scores{log};
    ScriptedRandom random{{}};
    Game game{display, window, scores, random};
};

} // namespace tarv::test
