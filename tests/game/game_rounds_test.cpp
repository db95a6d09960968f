/*
 * Drives the game through whole rounds by clicks on cells, rotors and menu items, and compares the
 * log of effects with the expected sequence. It follows a round from the deal through solving or
 * losing it to the next round or a new game, and also covers changes of difficulty and errors
 * thrown halfway. Deals and answers to yes/no boxes are queued, so a test must supply them before
 * the click that uses them up. Some tests set the counters directly to reach a late state without
 * playing up to it.
 */
#include "gamefixture.h"

namespace tarv::test {
namespace {

using Entries = std::vector<std::string>;

class GameRounds : public GameFixture {};

TEST_F(GameRounds, NewGameOpensWithTheMoveKindOfTheDifficulty)
{
    struct Case {
        Difficulty d;
        std::string zug, clip;
        int cursor;
    };
    // 30 and 20 are even and open with a swap (clip XY, cursor 0); 25 is odd and opens with a turn
    // (clip Z, cursor 1). Swaps and turns alternate, so an even count goes with a swap all through
    // a round.
    for (const Case& c : {Case{Difficulty::Leicht, "zug=30", "clip XY", 0}, Case{Difficulty::Mittel, "zug=25", "clip Z", 1},
                          Case{Difficulty::Schwer, "zug=20", "clip XY", 0}}) {
        window.checked = c.d;
        // The button, the selected piece and the 70 points are leftovers that the new game has to
        // reset.
        window.weiter = true;
        game.state().PieceSelected = true;
        game.state().Points = 70;
        nextDeal(stuckLayout());
        log.clear();
        game.Neu1Click();
        const Entries expected = {c.clip, "cursor " + std::to_string(c.cursor), c.zug, "pkt=0", "durch=5", "undo off"};
        // The six opening entries are followed by 16 cells, the targets and the hidden button,
        // which makes at least 24.
        ASSERT_GE(log.size(), expected.size() + 18);
        EXPECT_EQ(Entries(log.begin(), log.begin() + 6), expected);
        // Index 22 is the entry right after the 6 opening ones and the 16 cells.
        EXPECT_EQ(log[22], "targets");
        EXPECT_EQ(log.back(), "weiter hidden");
        EXPECT_TRUE(game.state().GameActive);
        EXPECT_FALSE(game.state().PieceSelected);
        EXPECT_EQ(game.board().Board, stuckLayout());
    }
}

struct ScoreCase {
    Difficulty difficulty;
    int movesBefore;   // MovesLeft when the solving move is made
    bool byRotation;
    int points;        // pkt afterwards
    friend void PrintTo(const ScoreCase& c, std::ostream* os)
    {
        // Indexed by the value of the enum, so the names must stay in the order of Difficulty.
        static const char* const names[] = {"Leicht", "Mittel", "Schwer"};
        *os << names[static_cast<int>(c.difficulty)] << ", " << (c.byRotation ? "turn" : "swap") << " with "
            << c.movesBefore << " left";
    }
};

class Scoring : public GameFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, SolvedRoundEarnsBaseAndABonusPerMoveLeftPlusOne)
{
    const ScoreCase& c = GetParam();
    newGame(c.difficulty, c.byRotation ? oneTurnLayout() : oneSwapLayout());
    // The count also decides which kind of move is due: 11, 1 and 25 are odd and take a turn, 30
    // and 2 are even and take a swap. A new row has to keep this pairing, or its move is refused.
    game.state().MovesLeft = c.movesBefore;
    game.state().Points = 0;
    if (c.byRotation)
        game.t1MouseUp(1, MouseButton::Left);
    else
        swapCells(5, 8);

    EXPECT_EQ(window.pkt, std::to_string(c.points));
    EXPECT_EQ(window.zug, "0");
    EXPECT_FALSE(game.state().GameActive);
    EXPECT_TRUE(window.weiter);
    // With one move left, the solving move takes the counter to 0, and the round must still count
    // as solved and not as lost.
    EXPECT_FALSE(logged("clip Hoppla"));

    // The bonus count shows every value from the moves left down to 0.
    const Entries zug = entries("zug=");
    ASSERT_EQ(static_cast<int>(zug.size()), c.movesBefore + 1);
    // Index 0 is the count of the solving move itself, so the check starts at 1. With 2 moves left
    // the entries are zug=1 for the move, then zug=1 and zug=0 for the bonus: three in all.
    for (int k = c.movesBefore - 1, i = 1; k >= 0; --k, ++i)
        EXPECT_EQ(zug[static_cast<std::size_t>(i)], "zug=" + std::to_string(k));
}

INSTANTIATE_TEST_SUITE_P(Table, Scoring,
                         ::testing::Values(ScoreCase{Difficulty::Leicht, 11, true, 320},   // 100 + 11 * 20
                                           ScoreCase{Difficulty::Schwer, 1, true, 600},    // 500 + 1 * 100
                                           ScoreCase{Difficulty::Mittel, 25, true, 1500},  // 250 + 25 * 50
                                           ScoreCase{Difficulty::Leicht, 30, false, 700},  // 100 + 30 * 20
                                           ScoreCase{Difficulty::Schwer, 2, false, 700})); // 500 + 2 * 100

TEST_F(GameRounds, SolvedRoundShowsItsEffectsInOrder)
{
    newGame(Difficulty::Schwer, oneSwapLayout());
    game.state().MovesLeft = 2;
    swapCells(5, 8);
    // The first zug=1 belongs to the solving move; picking up, swapping and clearing lie before
    // it. The second one, further on, is the first step of the bonus count.
    const auto start = std::find(log.begin(), log.end(), "zug=1");
    ASSERT_NE(start, log.end());
    // The base of 500 is shown first, then each step shows the lower move count before the 100
    // points it earns. The button appears only after the count is done.
    const Entries expected = {"zug=1",  "undo off", "cursor -11", "clip Geloest", "sound 5", "pkt=500", "zug=1",
                              "pkt=600", "zug=0",   "pkt=700",    "weiter shown", "cursor 0"};
    EXPECT_EQ(Entries(start, log.end()), expected);
    // The clearing comes before the count.
    EXPECT_EQ(std::count_if(log.begin(), start, [](const std::string& e) { return e.ends_with("=0") && e.starts_with("cell"); }),
              16);
}

TEST_F(GameRounds, NextRoundKeepsPointsAndPasses)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    swapCells(5, 8);
    // 100 for the round and 30 * 20 for the moves left.
    ASSERT_EQ(window.pkt, "700");
    nextDeal(stuckLayout());
    log.clear();
    game.bweiterClick();
    EXPECT_EQ(Entries(log.begin(), log.begin() + 5), (Entries{"clip XY", "cursor 0", "zug=30", "weiter hidden", "undo off"}));
    EXPECT_EQ(window.pkt, "700");
    // Both numbers carry over, so neither counter is shown again.
    EXPECT_TRUE(entries("pkt=").empty());
    EXPECT_TRUE(entries("durch=").empty());
    EXPECT_TRUE(game.state().GameActive);
}

TEST_F(GameRounds, FiveLostRoundsArePassesAndTheSixthEndsTheGame)
{
    newGame(Difficulty::Schwer, stuckLayout());
    // A game starts with 5 passes and each lost round takes one, so the counter shows 4 down to 0
    // while play can still go on.
    for (int pass = 4; pass >= 0; --pass) {
        log.clear();
        loseRound();
        EXPECT_EQ(window.durch, std::to_string(pass));
        EXPECT_TRUE(window.weiter);
        EXPECT_EQ(window.zug, "0");
        EXPECT_FALSE(game.state().GameActive);
        EXPECT_EQ(Entries(log.end() - 7, log.end()), (Entries{"zug=0", "undo off", "cursor 0", "clip Hoppla", "sound 6",
                                                              "durch=" + std::to_string(pass), "weiter shown"}));
        nextDeal(stuckLayout());
        game.bweiterClick();
    }
    log.clear();
    // Has to be queued before the round is lost, since the question comes up inside the last move.
    window.answers = {false};
    loseRound();
    // With no pass left there is no durch entry and no button; the result, the score list and the
    // question take their place.
    EXPECT_EQ(Entries(log.end() - 8, log.end()),
              (Entries{"zug=0", "undo off", "cursor 0", "clip Hoppla", "sound 6",
                       "info Leider haben Sie das Spiel verloren. Sie haben insgesamt 0 Punkte erspielt.",
                       "checkscore 0", "confirm Neues Spiel?"}));
    // "Neues Spiel?" is the last question, answered No: nothing answers any more.
    EXPECT_TRUE(window.answers.empty());
    EXPECT_FALSE(window.weiter);
    log.clear();
    // With the game over, cells and rotors must both ignore clicks.
    game.p1Click(1);
    game.t1MouseUp(4, MouseButton::Right);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(window.durch, "0");
}

TEST_F(GameRounds, GameOverAnsweredYesStartsANewGameWithTheOldScoreShownFirst)
{
    newGame(Difficulty::Schwer, stuckLayout());
    // Set directly, which saves losing five rounds first.
    game.state().Passes = 0;
    game.state().Points = -5;
    window.answers = {true};
    // The answer Yes deals the new game inside the last move of loseRound, so the draws must be
    // waiting by then.
    nextDeal(stuckLayout());
    loseRound();
    const auto info = std::find(log.begin(), log.end(),
                                "info Leider haben Sie das Spiel verloren. Sie haben insgesamt -5 Punkte erspielt.");
    ASSERT_NE(info, log.end());
    EXPECT_EQ(Entries(info + 1, info + 8),
              (Entries{"checkscore -5", "confirm Neues Spiel?", "clip XY", "cursor 0", "zug=20", "pkt=0", "durch=5"}));
    EXPECT_TRUE(game.state().GameActive);
    EXPECT_EQ(window.zug, "20");
}

TEST_F(GameRounds, ChangingTheDifficulty)
{
    struct Case {
        std::string name;
        int points;
        std::deque<bool> answers;
        Difficulty chosen;
        bool newGame;
    };
    // The question comes only when another difficulty is chosen and the points are not 0; negative
    // points count as well. Choosing the current item does nothing, whatever the points.
    for (const Case& c : {Case{"same item, points 0", 0, {}, Difficulty::Leicht, false},
                          Case{"same item, points 50", 50, {}, Difficulty::Leicht, false},
                          Case{"points 0 goes straight on", 0, {}, Difficulty::Mittel, true},
                          Case{"points asked, Ja", 50, {true}, Difficulty::Schwer, true},
                          Case{"negative points asked, Nein", -5, {false}, Difficulty::Mittel, false}}) {
        SCOPED_TRACE(c.name);
        newGame(Difficulty::Leicht, stuckLayout());
        // Brings the moves down to 29, so a new game started by mistake would show up as 30.
        swapCells(1, 2);
        game.state().Points = c.points;
        window.answers = c.answers;
        nextDeal(stuckLayout());
        log.clear();
        if (c.chosen == Difficulty::Leicht)
            game.Leicht50Zge1Click();
        else if (c.chosen == Difficulty::Mittel)
            game.Mittel40Zge1Click();
        else
            game.Schwer30Zge1Click();
        // An answer left over means that an expected question never came; a question without an
        // answer throws in the window.
        EXPECT_TRUE(window.answers.empty());
        EXPECT_EQ(logged("warning Mit dem Ändern des Schwierigkeitsgrades wird ein neues Spiel begonnen. Fortfahren?"),
                  !c.answers.empty());
        EXPECT_EQ(window.checked, c.newGame ? c.chosen : Difficulty::Leicht);
        EXPECT_EQ(logged("pkt=0"), c.newGame);
        if (!c.newGame) {
            EXPECT_EQ(game.state().MovesLeft, 29);
            EXPECT_EQ(game.state().Points, c.points);
        }
        // Cases without a new game leave their draws unused; dropping them keeps them out of the
        // next deal.
        random = ScriptedRandom({});
    }
}

TEST_F(GameRounds, NewGameAsksNothingAndResetsMidRound)
{
    newGame(Difficulty::Leicht, stuckLayout());
    swapCells(1, 2);
    game.state().Points = 340;
    game.state().Passes = 2;
    nextDeal(stuckLayout());
    game.Neu1Click();
    EXPECT_EQ(window.pkt, "0");
    EXPECT_EQ(window.durch, "5");
    EXPECT_EQ(window.zug, "30");
    EXPECT_TRUE(entries("warning").empty());
}

TEST_F(GameRounds, AnErrorInAfterMoveEndsItAtThatStep)
{
    newGame(Difficulty::Leicht, stuckLayout());
    // The window logs this entry and then throws. A swap shows zug=29, cursor 1 and clip Z in that
    // order, so the move is already counted and the clip never starts.
    window.failOn = "cursor 1";
    game.p1Click(1);
    EXPECT_THROW(game.p1Click(2), Error);
    EXPECT_EQ(window.zug, "29");  // counted before the failing step
    EXPECT_FALSE(logged("clip Z"));
}

TEST_F(GameRounds, AnErrorInLostEndsItAtThatStep)
{
    struct Case {
        std::string failOn;
        bool scoresFail;
        std::string lastEntry;
    };
    // The first case fails at the sound, before a pass is taken, so Passes stays 3. The second has
    // no pass left and fails in the score list, before the question about a new game.
    for (const Case& c : {Case{"sound 6", false, "sound 6"}, Case{"", true, "checkscore 0"}}) {
        newGame(Difficulty::Schwer, stuckLayout());
        game.state().Passes = c.scoresFail ? 0 : 3;
        // One move left makes the next move the last one, and an odd count means that a turn is
        // due.
        game.state().MovesLeft = 1;
        window.failOn = c.failOn;
        scores.fail = c.scoresFail;
        EXPECT_THROW(game.t1MouseUp(4, MouseButton::Right), Error);
        EXPECT_EQ(log.back(), c.lastEntry);
        EXPECT_FALSE(game.state().GameActive);
        EXPECT_FALSE(window.weiter);
        EXPECT_EQ(game.state().Passes, c.scoresFail ? 0 : 3);
        // Both switches must be off again before the next case deals its game.
        window.failOn.clear();
        scores.fail = false;
    }
}

} // namespace
} // namespace tarv::test
