/*
 * Runs a table of argument lists through the check for the colour symbol option: its place in the
 * list, repetition, other arguments around it and near misses in spelling.
 */
#include <gtest/gtest.h>

#include "shell/commandline.h"

namespace tarv::test {
namespace {

TEST(CommandLine, OnlyTheExactOptionAfterTheProgramTurnsTheSymbolsOn)
{
    const struct {
        QStringList arguments;
        bool symbols;
    } cases[] = {
        {{"tarv"}, false},
        {{}, false},
        {{"tarv", "--farbsymbole"}, true},
        {{"tarv", "-x", "--farbsymbole", "weiter"}, true},
        {{"tarv", "--farbsymbole", "--farbsymbole"}, true},
        {{"--farbsymbole"}, false}, // a program of that name
        {{"tarv", "--farbsymbole=ja"}, false},
        {{"tarv", "--Farbsymbole"}, false},
        {{"tarv", "-farbsymbole"}, false},
    };
    // A mismatch doesn't end the loop; the joined arguments tell which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(startsWithColorSymbols(c.arguments), c.symbols) << c.arguments.join(u' ').toStdString();
}

} // namespace
} // namespace tarv::test
