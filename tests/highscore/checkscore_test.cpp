/*
 * Enters scores through Checkscore into a highscore file in a scratch directory and compares the
 * resulting bytes with records built by hand. Scripted dialogs play the user: they supply names
 * and confirmations in turn and keep the proposals and questions they were given. One set of cases
 * covers where a score is placed, another how a name is asked for, cut and converted. Two plain
 * tests cover scores that cannot enter and a file that cannot be read.
 */
#include <gtest/gtest.h>

#include "highscore/highscorelist.h"
#include "highscorebytes.h"
#include "scripteddialogs.h"

namespace tarv::test {
namespace {

const std::vector<Place> leer = {{"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}};
const std::vector<Place> five = {{"A", 50}, {"B", 40}, {"C", 30}, {"D", 30}, {"E", 10}};

// Junk after every name: a file that is rewritten comes back with zeros there,
// so an untouched file is recognised byte for byte.
std::string withJunk(const std::vector<Place>& places)
{
    std::string bytes;
    for (const Place& p : places)
        bytes += record(p.name, p.score, '#');
    return bytes;
}

struct PlacementCase {
    const char* what;
    std::vector<Place> before;
    std::int32_t points;
    std::vector<Place> after; // empty: no dialog, file untouched

    // GoogleTest finds this by argument-dependent lookup and prints the description in place of
    // the struct's raw bytes.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.what; }
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FindsThePlaceShiftsTheRestAndWritesOnlyAfterAnEntry)
{
    const PlacementCase& c = GetParam();
    ScratchDir dir;
    const std::string before = withJunk(c.before);
    writeBytes(highscoreFile(dir), before);
    HighscoreList list(dir.path());
    // One name and one confirmation suffice for a single round of asking. In the cases without an
    // entry they stay unused.
    ScriptedDialogs dialogs({"Neu"}, {true});

    list.Checkscore(c.points, dialogs);

    if (c.after.empty()) {
        EXPECT_TRUE(dialogs.proposals.empty());
        EXPECT_EQ(readBytes(highscoreFile(dir)), before);
    } else {
        EXPECT_EQ(dialogs.proposals.size(), 1u);
        // records() fills with zeros, so the junk must be gone from all five records, including
        // those that merely moved.
        EXPECT_EQ(readBytes(highscoreFile(dir)), records(c.after));
    }
}

// A score goes ahead of the first entry it equals or exceeds. With 30 against 50, 40, 30, 30, 10
// that is third place: C and D move down and E drops out. Zero enters nothing, although it equals
// the entries of the default list.
INSTANTIATE_TEST_SUITE_P(
    Checkscore, Placement,
    ::testing::Values(
        PlacementCase{"default list: first place, the last leer drops out", leer, 1,
                      {{"Neu", 1}, {"leer", 0}, {"leer", 0}, {"leer", 0}, {"leer", 0}}},
        PlacementCase{"equal to the first goes ahead of it", five, 50,
                      {{"Neu", 50}, {"A", 50}, {"B", 40}, {"C", 30}, {"D", 30}}},
        PlacementCase{"equal to a tie goes ahead of both", five, 30,
                      {{"A", 50}, {"B", 40}, {"Neu", 30}, {"C", 30}, {"D", 30}}},
        PlacementCase{"equal to the fifth replaces it", five, 10,
                      {{"A", 50}, {"B", 40}, {"C", 30}, {"D", 30}, {"Neu", 10}}},
        PlacementCase{"below all five", five, 9, {}},
        PlacementCase{"zero", leer, 0, {}},
        PlacementCase{"negative", leer, -7, {}},
        PlacementCase{"above negative scores", {{"A", 3}, {"B", -1}, {"C", -2}, {"D", -3}, {"E", -4}}, 1,
                      {{"A", 3}, {"Neu", 1}, {"B", -1}, {"C", -2}, {"D", -3}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Checkscore, ScoresOfZeroAndBelowDoNotTouchEvenAMissingFile)
{
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int.
    // Reading the missing file would throw, so the absence of an error shows that the score is
    // checked first.
    for (std::int32_t points : {0, -1, -2147483647 - 1}) {
        ScratchDir dir;
        HighscoreList list(dir.path());
        ScriptedDialogs dialogs({}, {});
        EXPECT_NO_THROW(list.Checkscore(points, dialogs));
        EXPECT_TRUE(dir.entries().empty());
    }
}

TEST(Checkscore, AFailedReadAsksNothingAndWritesNothing)
{
    ScratchDir dir;
    // 263 bytes: one whole record and three bytes of a second, which makes the read fail. A score
    // of 100 would otherwise take first place.
    const std::string broken = records({{"A", 5}}) + "abc";
    writeBytes(highscoreFile(dir), broken);
    HighscoreList list(dir.path());
    ScriptedDialogs dialogs({}, {});
    EXPECT_THROW(list.Checkscore(100, dialogs), Error);
    EXPECT_TRUE(dialogs.proposals.empty());
    EXPECT_EQ(readBytes(highscoreFile(dir)), broken);
}

// The player's answers in turn, what the boxes showed, and what was stored.
struct NameLoopCase {
    const char* what;
    std::deque<std::optional<std::string>> names; // nothing: "Abbrechen"
    std::deque<bool> confirmations;
    // Its length also gives the number of name prompts expected, since one question follows each
    // prompt.
    std::vector<std::string> questions;
    std::string storedName; // Windows-1252

    friend void PrintTo(const NameLoopCase& c, std::ostream* os) { *os << c.what; }
};

class NameLoop : public ::testing::TestWithParam<NameLoopCase> {};

TEST_P(NameLoop, AsksUntilConfirmedAlwaysProposingEinGenie)
{
    const NameLoopCase& c = GetParam();
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records(five));
    HighscoreList list(dir.path());
    ScriptedDialogs dialogs(c.names, c.confirmations);

    list.Checkscore(45, dialogs);

    EXPECT_EQ(dialogs.proposals, std::vector<std::string>(c.questions.size(), "Ein Genie"));
    EXPECT_EQ(dialogs.questions, c.questions);
    // 45 lies between 50 and 40, so the entry is the second record, which starts at byte 260.
    EXPECT_EQ(readBytes(highscoreFile(dir))->substr(260, 260), record(c.storedName, 45));
}

// The longest name that the single length byte can describe.
const std::string x255(255, 'x');
// 250 characters take 500 bytes in UTF-8 but 250 in Windows-1252, so a limit applied to the wrong
// encoding shows up.
const std::string u250 = [] {
    std::string s;
    for (int i = 0; i < 250; ++i)
        s += "ü";
    return s;
}();

// The question is limited to 255 characters. For the 250 umlauts that leaves the opening quote,
// the name, the closing quote, a space and two letters: 1 + 250 + 1 + 1 + 2. The replaced letter
// in the last case already appears in the question, so the name is converted before the player
// confirms it.
INSTANTIATE_TEST_SUITE_P(
    Checkscore, NameLoop,
    ::testing::Values(
        NameLoopCase{"typed and confirmed", {"Anna"}, {true}, {"\"Anna\" übernehmen?"}, "Anna"},
        NameLoopCase{"Abbrechen proposes Ein Genie", {std::nullopt}, {true},
                     {"\"Ein Genie\" übernehmen?"}, "Ein Genie"},
        NameLoopCase{"Nein asks again", {"Anna", std::nullopt, "Berta"}, {false, false, true},
                     {"\"Anna\" übernehmen?", "\"Ein Genie\" übernehmen?", "\"Berta\" übernehmen?"}, "Berta"},
        NameLoopCase{"an empty name is stored with length 0", {""}, {true}, {"\"\" übernehmen?"}, ""},
        NameLoopCase{"255 characters are stored whole, the question is cut", {x255}, {true},
                     {"\"" + x255.substr(0, 254)}, x255},
        NameLoopCase{"longer names are cut to 255", {x255 + "yz"}, {true}, {"\"" + x255.substr(0, 254)}, x255},
        NameLoopCase{"the question is cut at 255 characters, not UTF-8 bytes", {u250}, {true},
                     {"\"" + u250 + "\" üb"}, std::string(250, '\xFC')},
        NameLoopCase{"characters outside Windows-1252 become ?", {"Jürgen Ωmega €"}, {true},
                     {"\"Jürgen ?mega €\" übernehmen?"}, "J\xFCrgen ?mega \x80"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace tarv::test
