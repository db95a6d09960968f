// The game core on its own, through the recording ports of the tests: one
// counted move of each kind from input to the end of AfterMove, and dealing
// a puzzle. Everything a window would add comes on top of these figures.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "game/puzzle.h"
#include "recordingwindow.h"
#include "tests/support/layouts.h"
#include "tests/support/scriptedrandom.h"

namespace {

using namespace tarv;
using namespace tarv::test;

struct RunningGame {
    RunningGame()
    {
        window.checked = Difficulty::Leicht;
        game.Neu1Click();
        log.clear();
    }

    Log log;
    LoggingDisplay display{log};
    RecordingWindow window{log};
    RecordingScores scores{log};
    ScriptedRandom random{drawsFor(kTargets, stuckLayout())};
    Game game{display, window, scores, random};
};

// Two clicks: pick up cell 1, put it on cell 2.
void CountedMoveSwap(benchmark::State& state)
{
    RunningGame g;
    for (auto _ : state) {
        g.game.state().MovesLeft = 20; // swap phase, many moves to go
        g.game.p1Click(1);
        g.game.p1Click(2);
        benchmark::DoNotOptimize(g.log.data());
        g.log.clear();
    }
}
BENCHMARK(CountedMoveSwap);

void CountedMoveRotation(benchmark::State& state)
{
    RunningGame g;
    for (auto _ : state) {
        g.game.state().MovesLeft = 21; // rotation phase, many moves to go
        g.game.t1MouseUp(4, MouseButton::Left);
        benchmark::DoNotOptimize(g.log.data());
        g.log.clear();
    }
}
BENCHMARK(CountedMoveRotation);

void SetPuzzleDeal(benchmark::State& state)
{
    BoardState board;
    RecordingDisplay display;
    ClockSeededRandom random; // not seeded: the same deals on every run
    for (auto _ : state) {
        SetPuzzle(board, random, display);
        benchmark::DoNotOptimize(board);
        display.clear();
    }
}
BENCHMARK(SetPuzzleDeal);

} // namespace

BENCHMARK_MAIN();
